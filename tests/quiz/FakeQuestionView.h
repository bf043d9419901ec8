#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "quiz/QuestionView.h"
#include "quiz/Reactions.h"
#include "quiz/Utf8.h"

namespace rebus::quiz::test {

// The controls of one question window as the reactions see them, in the
// state a freshly created window has. Memo1 behaves like a real text box:
// inserting replaces the selection [anchor, caret) and leaves the caret right
// after the inserted text with nothing selected.
class FakeQuestionView : public QuestionView {
public:
    std::u32string edit1;  // Edit1.Text
    bool edit1Enabled = true;
    bool label3Visible = false;
    bool label4Visible = false;
    bool memo2Visible = false;
    std::u32string memo1;
    std::size_t memo1Caret = 0;
    std::size_t memo1Anchor = 0;

    std::u32string answerText() const override { return edit1; }
    void lockAnswer() override { edit1Enabled = false; }
    void showRightVerdict() override { label3Visible = true; }
    void showWrongVerdict() override { label4Visible = true; }
    void showReminder() override { memo2Visible = true; }
    void insertHint(std::string_view utf8) override {
        const std::size_t from = std::min(memo1Caret, memo1Anchor);
        const std::size_t to = std::max(memo1Caret, memo1Anchor);
        const std::u32string text = codePoints(utf8);
        memo1.replace(from, to - from, text);
        memo1Caret = memo1Anchor = from + text.size();
    }

    // The user selects part of Memo1 with the mouse.
    void selectMemo1(std::size_t anchor, std::size_t caret) {
        memo1Anchor = anchor;
        memo1Caret = caret;
    }

    // The user changes Edit1's text; the field reports the change as the
    // toolkit does (OnChange -> Edit1Change). A disabled field takes no input.
    void userEdits(std::u32string text) {
        if (!edit1Enabled || text == edit1) return;
        edit1 = std::move(text);
        typingReaction(*this);
    }
};

}  // namespace rebus::quiz::test
