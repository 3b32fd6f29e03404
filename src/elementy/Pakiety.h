#pragma once

#include <string>
#include <string_view>

// The prefixes of the class-name texts: an element kind is named by its
// package's prefix and its name ("com.zembrikon.elementy.dynamiczne::Pilka"),
// a force likewise with a dot ("com.zembrikon.elementy.sily.Magnes").
namespace pakiet {

inline constexpr std::string_view DYNAMICZNE = "com.zembrikon.elementy.dynamiczne::";
inline constexpr std::string_view STATYCZNE = "com.zembrikon.elementy.statyczne::";
inline constexpr std::string_view SILY = "com.zembrikon.elementy.sily.";

inline std::string klasa(std::string_view pakiet, std::string_view rodzaj) {
    return std::string(pakiet) + std::string(rodzaj);
}

}  // namespace pakiet
