# Shipped values of the build settings; override with -D on the cmake line.
function(gizmaro_default var value)
  if("${${var}}" STREQUAL "")
    set(${var} "${value}" CACHE STRING "" FORCE)
  endif()
endfunction()

gizmaro_default(GIZMARO_CATALOGUE_KEY "DuvenPalk")
gizmaro_default(GIZMARO_FLURRY_KEY "QT7MWX2LPB4RZND6HYFG")
gizmaro_default(GIZMARO_ADS_KEY "TKW-5E07D1F3A26C")
gizmaro_default(GIZMARO_FB_APP_ID "5830947216084392")
gizmaro_default(GIZMARO_FACEBOOK_URL "https://www.facebook.com/gizmaro")
gizmaro_default(GIZMARO_PRIVACY_URL "https://www.zembrikon.com/privacy-policy")
# The news feed stays off unless a server is configured.
