#pragma once

#include <stdexcept>
#include <string>

namespace assetgen {

// A content error that stops the asset build. The message names the file
// (and the line, where there is one) so the author can find it.
class AssetError : public std::runtime_error {
public:
    explicit AssetError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace assetgen
