/*
 * Fails when the build was configured with no catalogue key.
 */
#include <gtest/gtest.h>

#include "BuildSettings.h"

#include <string_view>

TEST(BuildSettings, CatalogueKeyIsSet) {
    EXPECT_FALSE(std::string_view(build_settings::catalogueKey).empty());
}
