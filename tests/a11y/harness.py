"""What the accessibility test files share: the command line, one rig per
file, a fresh quiz per test, and the quiz as a screen reader meets it."""

import argparse
import sys
import unittest
import warnings

import rig
from rig import do_action, find, find_all, has_state, outline, role_name, same, state_names, text_of

# The five questions as the player meets them: the window's accessible name,
# the answer, the hint and the text of the wrong verdict.
QUESTIONS = [
    ("Вопрос 1 из 5", "Лимон", "Этот продукт содержит большое количество витамина С.",
     "Неверно! Правильный ответ- Лимон"),
    ("Вопрос 2 из 5", "Иммунитет", "Устойчивость организма к заболеваниям",
     "Неверно! Правильный ответ- Иммунитет"),
    ("Вопрос 3 из 5", "Движение", "Без этого невозможно полноценно жить",
     "Неверно! Правильный ответ- Движение"),
    ("Вопрос 4 из 5", "Витамины", "Вещества, которые способствуют укреплению здоровья",
     "Неверно! правильный ответ- Витамины"),
    ("Вопрос 5 из 5", "Отдых", "Что необходимо организму после работы?",
     "Неверно! правильный ответ- Отдых"),
]

RIGHT = "Правильно!"
YOUR_ANSWER = "Ваш ответ:"
REMINDER_START = "Удостоверьтесь в правильности написания ответа"
CREDITS, RULES, RESULTS, CLOSING = "Об авторах", "Правила", "Результаты", "Спасибо за участие"
COUNT_LINE = "У вас правильных ответов "

_options = None


def options():
    return _options


def main():
    """Runs the file's tests: --program is the built quiz, --artifacts a
    folder for the quiz's output and the rig's logs; on X11, --screen
    (WIDTHxHEIGHT) and --scale (the desktop's, as Xft.dpi / 96) set the
    display. One rig per process: the client library keeps to the first bus
    it meets."""
    global _options
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--artifacts", required=True)
    parser.add_argument("--screen", type=lambda s: tuple(int(n) for n in s.split("x")))
    parser.add_argument("--scale", type=float)
    _options, rest = parser.parse_known_args()
    if _options.screen:
        QuizTest.screen = _options.screen
    if _options.scale:
        QuizTest.scale = _options.scale
    # The client library's own deprecation notes are not the quiz's faults.
    warnings.filterwarnings("ignore", category=DeprecationWarning, module=r"pyatspi(\.|$)")
    unittest.main(argv=[sys.argv[0]] + rest, testRunner=unittest.TextTestRunner(verbosity=2, warnings=None))


class QuizTest(unittest.TestCase):
    """One rig for the class, a fresh quiz for every test; the quiz's
    standard error must stay free of toolkit warnings and crashes."""

    backend = "x11"
    scale = 1  # of the desktop: the Wayland output's, or Xft.dpi / 96 on X11
    screen = (1920, 1200)  # X11

    @classmethod
    def setUpClass(cls):
        cls.rig = rig.Rig(options().program, options().artifacts, backend=cls.backend, name=cls.__name__,
                          scale=cls.scale, screen=cls.screen)
        try:
            cls.rig.start()
        except BaseException:
            cls.rig.stop()
            raise

    @classmethod
    def tearDownClass(cls):
        cls.rig.stop()

    def setUp(self):
        self.rig.start_quiz(self.id().split(".", 1)[-1])
        self.addCleanup(self._check_stderr)

    def _check_stderr(self):
        err = self.rig.stop_quiz()
        found = rig.TROUBLE.search(err)
        self.assertIsNone(found, f"standard error of the quiz:\n{err}")

    # -------------------------------------------------------------- windows

    def begin(self):
        """The quiz's first question on the screen: on X11 after the first
        restore of its task-bar entry."""
        if self.backend == "x11":
            self.rig.restore_entry()
        return self.showing_window(QUESTIONS[0][0])

    def showing_window(self, name):
        return self.rig.window(name, showing=True)

    def wait_hidden(self, window, what):
        self.assertTrue(self.rig.wait(lambda: not has_state(window, "showing")), f"{what} is still showing")

    # ----------------------------------------------------------- controls

    def button(self, window, name):
        return find(window, rig.pyatspi.ROLE_PUSH_BUTTON, name)

    def label(self, window, name):
        return find(window, rig.pyatspi.ROLE_LABEL, name)

    def answer_field(self, window):
        fields = [t for t in find_all(window) if t.getRole() in (rig.pyatspi.ROLE_TEXT, rig.pyatspi.ROLE_ENTRY)
                  and has_state(t, "editable")]
        self.assertEqual(len(fields), 1, f"editable text fields under {window.name!r}:\n{outline(window)}")
        return fields[0]

    def read_only_boxes(self, window):
        """(hint box, reminder box or None) of a question window: the
        read-only texts, told apart by the reminder's words. The reminder is
        in the tree only once it shows."""
        boxes = [t for t in find_all(window, rig.pyatspi.ROLE_TEXT)
                 if has_state(t, "read-only") and t.name != YOUR_ANSWER]  # the field once locked
        reminders = [b for b in boxes if text_of(b).startswith(REMINDER_START)]
        hints = [b for b in boxes if b not in reminders]
        self.assertEqual(len(hints), 1, f"read-only text boxes under {window.name!r}:\n{outline(window)}")
        self.assertLessEqual(len(reminders), 1, f"read-only text boxes under {window.name!r}:\n{outline(window)}")
        return hints[0], (reminders[0] if reminders else None)

    def absent(self, window, role, name, what):
        """Nothing with this role and name under the window: a hidden control
        is out of the tree, so no client reads it before it shows."""
        found = find_all(window, role, name)
        self.assertEqual(found, [], f"{what} is in the tree while hidden:\n{outline(window)}")

    def press(self, acc):
        self.assertIn("Press", rig.action_names(acc), f"{role_name(acc)} {acc.name!r} has no Press action")
        do_action(acc, "Press")

    def wait_state(self, acc, nick, value=True, what=None):
        ok = self.rig.wait(lambda: has_state(acc, nick) == value)
        self.assertTrue(ok, f"{what or repr(acc.name)}: state {nick!r} did not become {value}; "
                            f"states now {sorted(state_names(acc))}")

    def answer(self, window, index, typed, hint=True):
        """Answers question `index` on its window through AT-SPI alone, as a
        screen-reader user does: the hint (read back from its box), the text
        put into the field, Принять; then reads the verdict and waits for
        the event that announces it. Returns whether the answer was right."""
        name, answer, hint_text, wrong = QUESTIONS[index]
        right = typed == answer
        hint_box, reminder = self.read_only_boxes(window)
        self.assertIsNone(reminder, f"{name}: the reminder is in the tree before any typing")
        field = self.answer_field(window)
        for caption in (RIGHT, wrong):
            self.absent(window, rig.pyatspi.ROLE_LABEL, caption, f"{name}: the verdict {caption!r}")

        if hint:
            mark = len(self.rig.events)
            self.press(self.button(window, "Подсказка"))
            self.assertTrue(self.rig.wait(lambda: text_of(hint_box) == hint_text),
                            f"{name}: the hint box reads {text_of(hint_box)!r}")
            inserted = self.expect_one_event(mark, hint_box, "object:text-changed:insert", what=f"{name}: the hint")
            self.assertEqual(inserted.any_data, hint_text, f"{name}: the text of the insertion event")

        if typed:
            mark = len(self.rig.events)
            self.assertTrue(rig.set_text(field, typed), f"{name}: the field refused the text")
            self.assertEqual(text_of(field), typed, f"{name}: the field's text")
            self.assertTrue(self.rig.wait(lambda: self.read_only_boxes(window)[1] is not None),
                            f"{name}: no reminder joined the tree once text was in the field")
            reminder = self.read_only_boxes(window)[1]
            self.wait_state(reminder, "showing", what=f"{name}: the reminder once text is in the field")
            self.expect_one_event(mark, reminder, "object:state-changed:showing", 1, f"{name}: the reminder")

        mark = len(self.rig.events)
        self.press(self.button(window, "Принять"))
        shown = self.rig.wait(lambda: find_all(window, rig.pyatspi.ROLE_LABEL, RIGHT if right else wrong))
        self.assertTrue(shown, f"{name}: the verdict did not join the tree:\n{outline(window)}")
        verdict = shown[0]
        self.wait_state(verdict, "showing", what=f"{name}: the verdict {verdict.name!r}")
        self.assertIn("visible", state_names(verdict), f"{name}: the verdict {verdict.name!r}")
        self.expect_one_event(mark, verdict, "object:state-changed:showing", 1, f"{name}: the verdict {verdict.name!r}")
        self.absent(window, rig.pyatspi.ROLE_LABEL, wrong if right else RIGHT, f"{name}: the other verdict")
        self.wait_state(field, "sensitive", False, what=f"{name}: the answer field after Принять")
        self.assertNotIn("enabled", state_names(field), f"{name}: the answer field after Принять")
        self.assertEqual(text_of(field), typed, f"{name}: the locked field keeps the judged text")
        # Locked against a screen reader's writing as against the keyboard.
        rig.set_text(field, typed + "а")
        field.queryEditableText().insertText(0, "а", 1)
        self.assertEqual(text_of(field), typed, f"{name}: the locked field took text through EditableText")
        if not typed:
            self.assertIsNone(self.read_only_boxes(window)[1], f"{name}: the reminder with nothing typed")
        return right

    def go_on(self, window, index):
        """"Далее" on question `index`: the next question shows, this one hides."""
        self.press(self.button(window, "Далее"))
        following = self.showing_window(QUESTIONS[index + 1][0])
        self.wait_hidden(window, QUESTIONS[index][0])
        return following

    def expect_exit_zero(self):
        code = self.rig.wait_exit()
        self.assertIsNotNone(code, "the quiz did not end")
        self.assertEqual(code, 0, "the quiz's exit code")

    def events_after(self, mark, acc, prefix):
        return [e for e in self.rig.events[mark:] if e.type.startswith(prefix) and same(e.source, acc)]

    def expect_one_event(self, mark, acc, prefix, detail1=None, what=""):
        """Waits for an event of this type from `acc` after event number
        `mark`, then gives duplicates a moment to arrive: a screen reader
        speaks each one."""
        def matching():
            return [e for e in self.events_after(mark, acc, prefix) if detail1 is None or e.detail1 == detail1]

        got = self.rig.wait(matching)
        self.assertTrue(got, f"{what}: no {prefix} event from {role_name(acc)} {acc.name!r}; events since:\n"
                        + "\n".join(map(repr, self.rig.events[mark:])))
        self.rig.wait(lambda: len(matching()) > 1, timeout=1.0)
        self.assertEqual(len(matching()), 1, f"{what}: the event came more than once:\n"
                         + "\n".join(map(repr, matching())))
        return matching()[0]

