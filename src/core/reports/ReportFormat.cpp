// Number formats and the two paragraph-wrapping procedures of the reports.
#include "reports/ReportFormat.h"

#include "reports/ReportSink.h"
#include "storage/TextCodec.h"

#include <cmath>
#include <cstdlib>

namespace oribel {

namespace {

// Writes numbers as padded digits and wraps paragraphs on code points. Both wrapping loops look
// backwards for a blank, cut just after it, strip the trailing blanks of the rest and start again;
// they differ in their limits and in how far back they search. DecoupeTexte returns its lines,
// while ImprimeParagraphe prints each one as it is found.
std::u32string withoutTrailingBlanks(std::u32string text) {
    while (!text.empty() && text.back() == U' ')
        text.pop_back();
    return text;
}

std::string percentOf(long long rounded) {
    return twoDigits(static_cast<long>(rounded)) + " %";
}

const std::string Indent = "    ";

} // namespace

std::string twoDigits(long value) {
    std::string digits = std::to_string(std::labs(value));
    if (digits.size() < 2)
        digits.insert(0, 2 - digits.size(), '0');
    // The sign is added after the padding, so it does not count as a digit: -5 gives "-05".
    return value < 0 ? "-" + digits : digits;
}

std::string percent(double fraction) {
    return percentOf(std::llround(fraction * 100.0));
}

std::string percent(long count, long total) {
    if (total <= 0)
        return percentOf(0);
    // Exact rounding of 100 * count / total, halves away from zero.
    const long long scaled = 200LL * count;
    const long long twice = 2LL * total;
    // Adding half the divisor before dividing rounds halves up: 1 of 8 gives (200 + 8) / 16 = 13.
    // Division truncates towards zero, so a negative count is negated first and mirrors this: -1
    // of 8 gives -13.
    const long long rounded = scaled >= 0 ? (scaled + total) / twice : -((-scaled + total) / twice);
    return percentOf(rounded);
}

std::vector<std::string> DecoupeTexte(std::string_view text, int width) {
    std::vector<std::string> lines;
    std::u32string rest = withoutTrailingBlanks(utf8ToCodePoints(text));
    std::size_t start = width > 0 ? static_cast<std::size_t>(width) : 0;
    const std::size_t maxLength = start;
    for (;;) {
        // A blank from the search start back to position 2 (1-based).
        std::size_t blank = 0;
        // The bound by rest.size() keeps the index valid when the rest is shorter than the search
        // start. Position 1 is not searched, so a leading blank never makes a line of its own.
        for (std::size_t p = std::min(start, rest.size()); p >= 2; --p) {
            if (rest[p - 1] == U' ') {
                blank = p;
                break;
            }
        }
        // A rest that fits is kept whole even if it has a blank. With width 5, "ab cd ef" breaks
        // at position 3 into "ab " and then "cd ef", which is exactly 5 long.
        if (blank == 0 || rest.size() <= maxLength) {
            lines.push_back(codePointsToUtf8(rest));
            return lines;
        }
        lines.push_back(codePointsToUtf8(rest.substr(0, blank)));
        rest = withoutTrailingBlanks(rest.substr(blank));
        if (rest.empty())
            return lines;
        // Later searches start one position earlier, though a last line may still fill the whole
        // width.
        start = maxLength > 0 ? maxLength - 1 : 0;
    }
}

void emptyLines(ReportSink& sink, int count) {
    for (int i = 0; i < count; ++i)
        sink.print();
}

void ruledTitle(ReportSink& sink, const std::string& title, int printerDashes, const std::string& ruleIndent) {
    sink.print({ruleIndent + sink.rule(printerDashes)});
    sink.print({title});
    sink.print({ruleIndent + sink.rule(printerDashes)});
}

void closingRule(ReportSink& sink, int printerDashes) {
    sink.print({" " + sink.rule(printerDashes)});
    emptyLines(sink, 2);
}

void ImprimeParagraphe(ReportSink& sink, std::string_view text, int width) {
    sink.applyFont();
    // The four blanks of the indent are not counted: width 55 allows 52 characters of text after
    // them. A width of 3 or less gives 0, which leaves nothing to search, so the text is printed
    // on one line.
    const std::size_t limit = width > 3 ? static_cast<std::size_t>(width - 3) : 0;
    std::u32string rest = withoutTrailingBlanks(utf8ToCodePoints(text));
    std::size_t from = limit;
    for (;;) {
        if (rest.size() <= limit) {
            sink.print({Indent + codePointsToUtf8(rest)});
            return;
        }
        // A blank from the search start back to position 1 (1-based); rest is longer than limit.
        std::size_t blank = 0;
        // The search start never exceeds limit and rest is longer than that, so the index needs no
        // bound here.
        for (std::size_t p = from; p >= 1; --p) {
            if (rest[p - 1] == U' ') {
                blank = p;
                break;
            }
        }
        if (blank == 0) {
            sink.print({Indent + codePointsToUtf8(rest)});
            return;
        }
        sink.print({Indent + codePointsToUtf8(rest.substr(0, blank))});
        rest = withoutTrailingBlanks(rest.substr(blank));
        if (rest.empty())
            return;
        from = limit > 0 ? limit - 1 : 0;
    }
}

} // namespace oribel
