/*
 * Evaluates an expression directly while reading it, by recursive descent and without building a
 * tree. Each precedence level is one method that calls the next tighter one: sum(), product(),
 * unary(), primary(); parentheses and function arguments lead back to sum(). All of them move the
 * shared position at_ forward past what they have read, and fail() reports that position, so some
 * errors set it back first to point at the culprit.
 */
#include "assetgen/Expression.h"

#include "assetgen/AssetError.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace assetgen {

namespace {

class Parser {
public:
    Parser(std::string_view text, const Expression::Variables& variables) : text_(text), variables_(variables) {}

    double parseAll() {
        const double value = sum();
        skipSpace();
        // sum() stops at the first character it cannot use, so anything left here is an error,
        // such as the second number in "1 2".
        if (at_ < text_.size()) fail(std::string("unexpected '") + text_[at_] + "'");
        return value;
    }

private:
    [[noreturn]] void fail(const std::string& what) const {
        // at_ counts from 0, the message from 1.
        throw AssetError("expression \"" + std::string(text_) + "\": " + what + " at position " +
                         std::to_string(at_ + 1));
    }

    void skipSpace() {
        while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
    }

    // Skips spaces even when the character does not match; on a mismatch nothing else is consumed,
    // so callers can try one operator after another.
    bool take(char c) {
        skipSpace();
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }

    // The loop makes operators of equal rank group from the left: 7-2-1 goes 7, 5, 4.
    double sum() {
        double value = product();
        for (;;) {
            if (take('+')) value += product();
            else if (take('-')) value -= product();
            else return value;
        }
    }

    double product() {
        double value = unary();
        for (;;) {
            if (take('*')) {
                value *= unary();
            } else if (take('/')) {
                const double divisor = unary();
                // Checked here because a floating-point division by zero would give infinity or
                // NaN instead of an error.
                if (divisor == 0.0) fail("division by zero");
                value /= divisor;
            } else {
                return value;
            }
        }
    }

    double unary() {
        // Recursion allows repeated signs, so --2 is 2. As product() takes its operands from here,
        // 2*-3 needs no parentheses.
        if (take('-')) return -unary();
        if (take('+')) return unary();
        return primary();
    }

    double primary() {
        skipSpace();
        if (at_ >= text_.size()) fail("value expected");
        if (take('(')) {
            const double value = sum();
            if (!take(')')) fail("')' expected");
            return value;
        }
        const char c = text_[at_];
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') return number();
        if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') return name();
        fail(std::string("unexpected '") + c + "'");
    }

    double number() {
        // strtod needs a terminated string, which a string_view does not promise, hence the copy.
        // The end pointer tells how far to move: 3 characters for the "1e3" in "1e3*2".
        const std::string rest(text_.substr(at_));
        char* end = nullptr;
        const double value = std::strtod(rest.c_str(), &end);
        if (end == rest.c_str()) fail("bad number");
        at_ += static_cast<std::size_t>(end - rest.c_str());
        return value;
    }

    double name() {
        const std::size_t start = at_;
        while (at_ < text_.size() &&
               (std::isalnum(static_cast<unsigned char>(text_[at_])) || text_[at_] == '_'))
            ++at_;
        const std::string_view id = text_.substr(start, at_ - start);
        // A name followed by '(' is a function, even with spaces between. Since pi is tested
        // before the variables, a variable called pi is never looked up.
        if (take('(')) return call(id);
        if (id == "pi") return M_PI;
        const auto found = variables_.find(id);
        if (found == variables_.end()) {
            // Points the error at the first letter of the name.
            at_ = start;
            fail("unknown name '" + std::string(id) + "'");
        }
        return found->second;
    }

    double call(std::string_view function) {
        // Just past the opening parenthesis; wrong argument counts and unknown functions are
        // reported at this place.
        const std::size_t start = at_;
        std::vector<double> args;
        if (!take(')')) {
            do args.push_back(sum());
            while (take(','));
            if (!take(')')) fail("')' expected");
        }
        const auto arity = [&](std::size_t low, std::size_t high) {
            if (args.size() < low || args.size() > high) {
                at_ = start;
                fail(std::string(function) + " takes " +
                     (low == high ? std::to_string(low) : std::to_string(low) + " or more") + " argument(s)");
            }
        };
        // The comma operator runs the count check first, so args[0] is not read when the list is
        // empty.
        if (function == "sin") return arity(1, 1), std::sin(args[0]);
        if (function == "cos") return arity(1, 1), std::cos(args[0]);
        if (function == "abs") return arity(1, 1), std::fabs(args[0]);
        if (function == "min" || function == "max") {
            // The largest size_t stands for no upper limit, so the error reads "2 or more".
            arity(2, static_cast<std::size_t>(-1));
            double value = args[0];
            for (double a : args) value = function == "min" ? std::min(value, a) : std::max(value, a);
            return value;
        }
        at_ = start;
        fail("unknown function '" + std::string(function) + "'");
    }

    // Both the text and the variables are borrowed, so a Parser must not outlive them; evaluate()
    // uses it within one statement.
    std::string_view text_;
    const Expression::Variables& variables_;
    std::size_t at_ = 0;
};

}  // namespace

double Expression::evaluate(std::string_view text, const Variables& variables) {
    return Parser(text, variables).parseAll();
}

}  // namespace assetgen
