#!/usr/bin/env python3
"""The quiz under a headless weston whose output is scaled twice, as a
desktop set to 200 % has it. One desktop per file: the AT-SPI client binds to
the first accessibility bus it meets."""

import os

import rig
from harness import QUESTIONS, QuizTest, main, options
from rig import find
from test_wayland import CLIENT, window_box


class ScaledWaylandTest(QuizTest):
    """An output scaled twice, as a desktop set to 200 % has it: the first
    question is its 96-dpi layout enlarged as a whole."""

    backend = "wayland"
    scale = 2

    def test_first_question_is_enlarged_twice(self):
        window = self.begin()
        path = os.path.join(options().artifacts, "wayland-form1@2x.png")

        def box():
            self.rig.screenshot(path)
            return window_box(rig.read_png(path)[2])

        found = self.rig.wait(box)
        self.assertIsNotNone(found, "nothing but the background on the screen")
        _, _, width, height = box()
        self.assertEqual(width, 2 * CLIENT[0], "the first question's width on the screen")
        menu_bar = height - 2 * CLIENT[1]
        self.assertTrue(0 < menu_bar < 120 and menu_bar % 2 == 0,
                        f"the first question is {height} high: its menu bar is not enlarged with it")
        self.assertTrue(self.answer(window, 0, QUESTIONS[0][1]))
        self.press(find(window, rig.pyatspi.ROLE_MENU_ITEM, "Выход"))
        self.expect_exit_zero()


if __name__ == "__main__":
    main()
