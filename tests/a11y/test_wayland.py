#!/usr/bin/env python3
"""The quiz under a real Wayland compositor (weston's headless back end): no X
display at all, driven through AT-SPI, looked at through the compositor's own
screenshots.

Weston offers no way to send a window a close request without input devices
(its desktop shell has a key to kill a client, none to ask it to close, and
the headless back end has no keyboard), so the second road out is the
"Закрыть" button of the second question."""

import os

import rig
from harness import QUESTIONS, RIGHT, QuizTest, main, options
from rig import find, has_state

BACKGROUND = (0x20, 0x40, 0x60)  # the compositor's background, set by the rig
CLIENT = (757, 768)  # the first question's client area, below its menu bar
GREEN = (0, 128, 0)  # clGreen, the colour of "Правильно!"
VERDICT_BOX = (280, 600, 173, 37)  # the verdict's place in the client area


def window_box(rows):
    """Left, top, width and height of the one large window on the screen:
    the rows and columns where many pixels are not the background."""
    height, width = len(rows), len(rows[0])
    row_counts = [sum(1 for p in row if p != BACKGROUND) for row in rows]
    col_counts = [sum(1 for y in range(height) if rows[y][x] != BACKGROUND) for x in range(width)]
    ys = [y for y, n in enumerate(row_counts) if n >= 200]
    xs = [x for x, n in enumerate(col_counts) if n >= 200]
    if not xs or not ys:
        return None
    return xs[0], ys[0], xs[-1] - xs[0] + 1, ys[-1] - ys[0] + 1


def count(rows, box, colour):
    left, top, width, height = box
    return sum(1 for y in range(top, top + height) for x in range(left, left + width) if rows[y][x] == colour)


class WaylandTest(QuizTest):
    backend = "wayland"

    def shot(self, name):
        path = os.path.join(options().artifacts, f"wayland-{name}.png")
        self.rig.screenshot(path)
        _, _, rows = rig.read_png(path)
        return rows

    def test_first_question_then_exit_from_the_menu(self):
        # A Wayland client is never told of a restore: the first question is
        # on the screen at once.
        window = self.begin()
        fresh = self.rig.wait(lambda: window_box(self.shot("form1")))
        self.assertIsNotNone(fresh, "nothing but the background on the screen")
        rows = self.shot("form1")
        left, top, width, height = window_box(rows)
        menu_bar = height - CLIENT[1]
        self.assertEqual(width, CLIENT[0], "the first question's width on the screen")
        self.assertTrue(0 < menu_bar < 60, f"the first question is {height} high: no menu bar above its client area")
        verdict = (left + VERDICT_BOX[0], top + menu_bar + VERDICT_BOX[1]) + VERDICT_BOX[2:]
        self.assertEqual(count(rows, verdict, GREEN), 0, "green in the verdict's place before any answer")

        self.assertTrue(self.answer(window, 0, QUESTIONS[0][1]))
        self.assertTrue(has_state(self.label(window, RIGHT), "showing"))
        answered = self.rig.wait(lambda: count(self.shot("form1-answered"), verdict, GREEN) >= 20)
        self.assertTrue(answered, "no green letters of the verdict in its place on the screen")

        exit_item = find(window, rig.pyatspi.ROLE_MENU_ITEM, "Выход")
        self.press(exit_item)
        self.expect_exit_zero()

    def test_close_button_of_the_second_question_ends_the_run(self):
        window = self.begin()
        second = self.go_on(window, 0)
        self.press(self.button(second, "Закрыть"))
        self.expect_exit_zero()


if __name__ == "__main__":
    main()
