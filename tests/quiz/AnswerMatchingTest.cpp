// Answers are judged by exact comparison of code points: every near miss a
// user can type is wrong, for every question.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "quiz/CheckAnswer.h"
#include "quiz/QuestionSpec.h"
#include "quiz/Utf8.h"

namespace rebus::quiz {
namespace {

// The range is А to Я. Ё (U+0401) lies outside it, so an answer that began with Ё would fail the
// check in nearMiss.
bool isCyrillicCapital(char32_t c) { return c >= U'\u0410' && c <= U'\u042F'; }
bool isCyrillicSmall(char32_t c) { return c >= U'\u0430' && c <= U'\u044F'; }

// Cyrillic letters and the Latin letters that look the same.
constexpr std::pair<char32_t, char32_t> kLookAlikes[] = {
    {U'\u043E', U'o'}, {U'\u041E', U'O'}, {U'\u0435', U'e'}, {U'\u0430', U'a'},
    {U'\u0441', U'c'}, {U'\u0440', U'p'}, {U'\u0445', U'x'}, {U'\u0443', U'y'},
};

enum class NearMiss {
    TrailingSpace,
    LeadingSpace,
    LowerCaseFirst,
    AllCapitals,
    LatinLookAlike,
    Empty,
    LastLetterMissing,
    TypedTwice,
};

// Works on its own copy of the answer, so the caller can still compare the result with the
// original. The answer must not be empty: LowerCaseFirst changes its first letter and
// LastLetterMissing calls pop_back, which is undefined on an empty string.
std::u32string nearMiss(std::u32string answer, NearMiss kind) {
    switch (kind) {
    case NearMiss::TrailingSpace: return answer + U" ";
    case NearMiss::LeadingSpace: return U" " + answer;
    case NearMiss::LowerCaseFirst:
        // The ASSERT macros return without a value and cannot be used in a function that returns a
        // string, so this check records a failure and carries on.
        EXPECT_TRUE(isCyrillicCapital(answer[0]));
        // Capitals and small letters from А to Я lie 0x20 apart: Л U+041B becomes л U+043B.
        answer[0] += 0x20;
        return answer;
    case NearMiss::AllCapitals:
        // The first letter is already a capital and falls outside the small range, so it is left
        // alone rather than shifted a second time.
        for (char32_t& c : answer)
            if (isCyrillicSmall(c)) c -= 0x20;
        return answer;
    case NearMiss::LatinLookAlike:
        for (char32_t& c : answer)
            for (auto [cyrillic, latin] : kLookAlikes)
                if (c == cyrillic) {
                    // Only the first letter with a twin is replaced, so the result differs from
                    // the answer in a single code point. In "Лимон" the letters Л, и and м are not
                    // in the table, and the о becomes a Latin o.
                    c = latin;
                    return answer;
                }
        // The answer is then returned unchanged, and the ASSERT_NE in IsWrong stops that test as
        // well.
        ADD_FAILURE() << "no letter with a Latin look-alike";
        return answer;
    case NearMiss::Empty: return U"";
    case NearMiss::LastLetterMissing: answer.pop_back(); return answer;
    case NearMiss::TypedTwice: return answer + answer;
    }
    // Reached only with a value that is not one of the enumerators; it gives every path a return
    // value.
    return answer;
}

TEST(AnswerMatching, TheAnswerItselfMatches) {
    for (const QuestionSpec& q : kQuestions) {
        SCOPED_TRACE(q.window);
        EXPECT_TRUE(answerMatches(q, codePoints(q.answer)));
    }
}

TEST(AnswerMatching, EachQuestionAcceptsOnlyItsOwnAnswer) {
    for (const QuestionSpec& asked : kQuestions)
        for (const QuestionSpec& typed : kQuestions) {
            // Names both sides of the pair, because the comparison below would otherwise report
            // only two booleans.
            SCOPED_TRACE(std::string(asked.window) + " typed " + std::string(typed.answer));
            // Every ordered pair is tried, so each answer is checked both as the right one and as
            // a wrong one. Equal indexes mark the pairs that must match.
            EXPECT_EQ(answerMatches(asked, codePoints(typed.answer)), asked.index == typed.index);
        }
}

class NearMissTest : public ::testing::TestWithParam<std::tuple<int, NearMiss>> {};

TEST_P(NearMissTest, IsWrong) {
    const auto [question, kind] = GetParam();
    const QuestionSpec& q = kQuestions[question];
    const std::u32string answer = codePoints(q.answer);
    const std::u32string typed = nearMiss(answer, kind);
    // A near miss equal to the answer would make the next check fail for the wrong reason, so the
    // test stops here instead.
    ASSERT_NE(typed, answer);
    EXPECT_FALSE(answerMatches(q, typed));
}

// Combine runs every question with every kind listed. A new NearMiss enumerator is not tested
// until it is added to this list as well as to the switch.
INSTANTIATE_TEST_SUITE_P(
    AllQuestions, NearMissTest,
    ::testing::Combine(::testing::Range(0, kQuestionCount),
                       ::testing::Values(NearMiss::TrailingSpace, NearMiss::LeadingSpace,
                                         NearMiss::LowerCaseFirst, NearMiss::AllCapitals,
                                         NearMiss::LatinLookAlike, NearMiss::Empty,
                                         NearMiss::LastLetterMissing, NearMiss::TypedTwice)));

// Byte sequences that are not well-formed UTF-8, built around the answer's own
// bytes, so that a lenient decoder could be tempted to read the answer.
enum class Malformed { LastByteCut, StrayContinuation, OverlongFirstLetter, InvalidByte };

// OverlongFirstLetter and InvalidByte rely on the first letter taking two bytes, as the Cyrillic
// capitals do: both use 2 as the offset of the second letter.
std::string malformed(std::string bytes, Malformed kind) {
    switch (kind) {
    // A final Cyrillic letter has two bytes, so its lead byte is left without a continuation.
    case Malformed::LastByteCut: bytes.pop_back(); return bytes;
    case Malformed::StrayContinuation: return bytes + "\x80";
    case Malformed::OverlongFirstLetter: {
        // Re-encode the two-byte first letter as three bytes (E0 followed by
        // continuation bytes): it decodes to the same value if overlong
        // forms were accepted.
        const char32_t first = codePoints(bytes)[0];
        // For Л, U+041B, the upper part is 0x041B >> 6 = 0x10 and the lower six bits are 0x1B,
        // which gives E0 90 9B. A value that fits in two bytes is below 0x800, so the middle byte
        // stays below A0, and that is what makes the form overlong.
        std::string overlong = {'\xE0', static_cast<char>(0x80 | (first >> 6)),
                                static_cast<char>(0x80 | (first & 0x3F))};
        // Drops the two bytes of the original first letter, which the three new bytes replace.
        return overlong + bytes.substr(2);
    }
    // The byte goes between the first and second letters and leaves both whole, so a decoder that
    // skipped it would read the exact answer.
    case Malformed::InvalidByte: return bytes.insert(2, "\xFF");
    }
    return bytes;
}

class MalformedTest : public ::testing::TestWithParam<std::tuple<int, Malformed>> {};

TEST_P(MalformedTest, NeverMatches) {
    const auto [question, kind] = GetParam();
    const QuestionSpec& q = kQuestions[question];
    EXPECT_FALSE(answerMatches(q, codePoints(malformed(std::string(q.answer), kind))));
}

INSTANTIATE_TEST_SUITE_P(AllQuestions, MalformedTest,
                         ::testing::Combine(::testing::Range(0, kQuestionCount),
                                            ::testing::Values(Malformed::LastByteCut,
                                                              Malformed::StrayContinuation,
                                                              Malformed::OverlongFirstLetter,
                                                              Malformed::InvalidByte)));

// The decoder itself: well-formed text becomes its code points; each broken
// sequence becomes one U+FFFD and decoding goes on at the next byte that did
// not belong to it.
struct DecodeCase {
    // Becomes the end of the test's name, so it must be unique in the list and hold only letters
    // and digits.
    const char* name;
    // Built from a literal, so it would end at the first zero byte; a case containing U+0000 needs
    // an explicit length.
    std::string bytes;
    std::u32string expected;
};

class DecodeTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeTest, Decodes) { EXPECT_EQ(codePoints(GetParam().bytes), GetParam().expected); }

// Some literals are split, as in "\xE2\x82" "a", because a hex escape takes in every hex digit
// that follows and would swallow the letter. E0 81 9B gives one U+FFFD because the lead byte
// claims its two continuations. F8 is no lead byte at all, so it and the four bytes after it count
// separately and give five.
INSTANTIATE_TEST_SUITE_P(
    Utf8, DecodeTest,
    ::testing::Values(
        DecodeCase{"Empty", "", U""},
        DecodeCase{"Ascii", "Ab 1", U"Ab 1"},
        DecodeCase{"Cyrillic", "\xD0\x9B\xD0\xB8", U"\u041B\u0438"},
        DecodeCase{"ThreeAndFourBytes", "\xE2\x82\xAC\xF0\x9F\x98\x80", U"\u20AC\U0001F600"},
        DecodeCase{"TruncatedAtEnd", "\xD0\x9B\xD0", U"\u041B\uFFFD"},
        DecodeCase{"TruncatedBeforeLead", "\xD0\xD0\x9B", U"\uFFFD\u041B"},
        DecodeCase{"TruncatedBeforeAscii", "\xE2\x82" "a", U"\uFFFDa"},
        DecodeCase{"LoneContinuation", "a\x80" "b", U"a\uFFFDb"},
        DecodeCase{"OverlongTwoByte", "\xC0\xAF", U"\uFFFD"},
        DecodeCase{"OverlongThreeByte", "\xE0\x81\x9B", U"\uFFFD"},
        DecodeCase{"Surrogate", "\xED\xA0\x80", U"\uFFFD"},
        DecodeCase{"AboveUnicode", "\xF4\x90\x80\x80", U"\uFFFD"},
        DecodeCase{"FiveByteLead", "\xF8\x88\x80\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
        DecodeCase{"ByteFF", "\xFF" "a", U"\uFFFDa"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rebus::quiz
