#pragma once

#include <map>
#include <string>
#include <string_view>

namespace assetgen {

// A small arithmetic expression over named variables:
//   numbers (1, 2.5, .5, 1e3), variables, + - * /, unary minus, parentheses,
//   the constant pi and the functions sin, cos (radians), abs, min, max
//   (two or more arguments).
// Throws AssetError naming the problem (unknown name, division by zero,
// a stray character) and its position.
class Expression {
public:
    using Variables = std::map<std::string, double, std::less<>>;

    static double evaluate(std::string_view text, const Variables& variables);
};

}  // namespace assetgen
