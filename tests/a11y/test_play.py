#!/usr/bin/env python3
"""The whole quiz played through AT-SPI alone, under Xvfb with icewm: after
the first restore of the task-bar entry no key and no click reaches the quiz;
every step is an action, an editable-text call or a read of the tree."""

from harness import CLOSING, COUNT_LINE, QUESTIONS, RESULTS, QuizTest, main


class PlayTest(QuizTest):
    def test_five_right_answers_then_the_results_and_the_closing_window(self):
        window = self.begin()
        for index, (name, answer, _, _) in enumerate(QUESTIONS):
            with self.subTest(window=name):
                self.assertTrue(self.answer(window, index, answer))
            if index < 4:
                window = self.go_on(window, index)
        # The last question has no "Далее"; its "Закрыть" leads to the
        # results, theirs to the closing window, whose "Закрыть" ends the run.
        self.press(self.button(window, "Закрыть"))
        results = self.showing_window(RESULTS)
        self.wait_hidden(window, QUESTIONS[4][0])
        self.assertIn(COUNT_LINE + "5", results.description)
        self.press(self.button(results, "Закрыть"))
        closing = self.showing_window(CLOSING)
        self.wait_hidden(results, RESULTS)
        self.press(self.button(closing, "Закрыть"))
        self.expect_exit_zero()

    # Wrong by the case of one letter; and accepted with nothing typed, so
    # the reminder never shows. Played in this order in one run.
    WRONG = [(0, "лимон"), (1, "")]

    def test_wrong_answers_show_the_wrong_verdict(self):
        window, current = self.begin(), 0
        for index, typed in self.WRONG:
            while current < index:
                window, current = self.go_on(window, current), current + 1
            with self.subTest(window=QUESTIONS[index][0], typed=typed):
                self.assertFalse(self.answer(window, index, typed, hint=False))
        # "Закрыть" on the second question ends the run at once.
        self.press(self.button(window, "Закрыть"))
        self.expect_exit_zero()


if __name__ == "__main__":
    main()
