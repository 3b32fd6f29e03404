/*
 * Runs Expression::evaluate over two tables, one of texts with their values and one of faulty
 * texts with the reason that the AssetError has to carry. Names such as f, n and t come from the
 * map handed to each call, while pi and the functions are known without it.
 */
#include "assetgen/AssetError.h"
#include "assetgen/Expression.h"

#include <gtest/gtest.h>

#include <cmath>

using assetgen::AssetError;
using assetgen::Expression;

TEST(Expression, EvaluatesATableOfExpressions) {
    // With these values t * (n - 1) is 0.75 * 4 = 3, and f * 10 + n is 35.
    const Expression::Variables vars{{"f", 3}, {"n", 5}, {"t", 0.75}};
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"1 + 2 * 3", 7},
        {"(1 + 2) * 3", 9},
        {"10 - 4 - 3", 3},  // left to right
        {"12 / 4 / 3", 1},
        {"-f + 1", -2},
        {"- -2", 2},
        {"2 * -f", -6},
        {".5 + 1e1", 10.5},
        {"f * 10 + n", 35},
        {"t * (n - 1)", 3},
        {"sin(pi / 2)", 1},
        {"cos(0) * 4", 4},
        {"abs(1 - f)", 2},
        {"min(f, n, 1)", 1},
        {"max(f, n) - min(2, 4)", 3},
        {"  1+  f ", 4},
    };
    for (const Case& c : cases) {
        // The small tolerance is for results such as sin(pi / 2), which go through floating point.
        EXPECT_NEAR(Expression::evaluate(c.text, vars), c.value, 1e-12) << c.text;
    }
}

TEST(Expression, RejectsBadExpressionsWithTheReason) {
    // f is 0 so that "1 / f" reaches the division check through a variable.
    const Expression::Variables vars{{"f", 0}};
    struct Case {
        const char* text;
        const char* reason;
    };
    const Case cases[] = {
        {"1 +", "value expected"},
        {"g * 2", "unknown name 'g'"},
        {"sqrt(4)", "unknown function 'sqrt'"},
        {"1 / f", "division by zero"},
        {"(1 + 2", "')' expected"},
        {"1 2", "unexpected '2'"},
        {"sin(1, 2)", "sin takes 1"},
        {"min(1)", "min takes 2 or more"},
        {"2 # 3", "unexpected '#'"},
        {"", "value expected"},
    };
    for (const Case& c : cases) {
        try {
            Expression::evaluate(c.text, vars);
            ADD_FAILURE() << c.text << ": no error";
        } catch (const AssetError& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << c.text << " -> " << e.what();
        }
    }
}
