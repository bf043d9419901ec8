#!/usr/bin/env python3
"""The whole quiz played with the keyboard alone while Debian's Orca runs at
its default settings, under Xvfb with icewm: what Orca says after each key,
in order, as its speech output has it. Some answers are right and some
wrong; the window is reviewed with Orca's flat review before and after an
answer is accepted, and nothing may give an answer away before then. The
same play is heard on a large screen, at 200 % and on a small screen (see
--screen and --scale)."""

import reader
from harness import CLOSING, COUNT_LINE, QUESTIONS, RESULTS, RIGHT, RULES, QuizTest, main

REMINDER = ("Удостоверьтесь в правильности написания ответа: проверьте орфографию, слова должны быть "
            "написаны с большой буквы, на русской раскладке и без пробелов.")

# What each question window says of itself as it appears, after its name.
REBUS_START = ["Разгадайте ребус: З=М. Ребус. Слева направо: малина", "Ребус. Слева направо: картина с зимним лесом",
               "Ребус. Слева направо: большая красная цифра 2", "Ребус. Слева направо: вилка",
               "Ребус. Слева направо: серый кот"]

# Orca's keys (desktop layout): the Orca key is KP_Insert.
FLAT_REVIEW, NEXT_LINE, WHERE_AM_I = "KP_Insert+KP_Home", "KP_Page_Up", "KP_Enter"

# How long to listen for a second utterance of something said once. A
# limit on waiting, not a measurement.
ECHO_WAIT = 1.5


class SpeechTest(QuizTest):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        # A Russian keyboard, as the player has: the letters are on its keys.
        cls.rig.tool(["setxkbmap", "-layout", "ru"])
        cls.orca = reader.Reader(cls.rig)
        try:
            cls.orca.start()
        except BaseException:
            cls.orca.stop()
            cls.rig.stop()
            raise

    @classmethod
    def tearDownClass(cls):
        cls.orca.stop()
        super().tearDownClass()

    # ------------------------------------------------------------- input

    def key(self, name, echo=None):
        """Presses one key; with `echo`, waits until Orca has said it (its
        echo of the key), so that keys never overtake Orca."""
        mark = self.orca.mark()
        self.rig.tool(["xdotool", "key", name])
        if echo is not None:
            self.assertTrue(self.orca.wait_for(lambda said: (("say", echo) in said[mark:])),
                            f"Orca did not echo {name!r} as {echo!r}; it said {self.orca.spoken_since(mark)}")
        return mark

    def type_letter(self, letter):
        mark = self.orca.mark()
        self.rig.tool(["xdotool", "type", letter])
        self.assertTrue(self.orca.wait_for(lambda said: ("say", letter + " ") in said[mark:]),
                        f"Orca did not echo {letter!r}; it said {self.orca.spoken_since(mark)}")
        return mark

    def move(self, heard, key="Tab", then=()):
        """Moves the focus with a key; Orca names where it landed, and then
        says `then`."""
        mark = self.key(key, "left shift " if key.startswith("shift+") else "tab ")
        return self.hear(mark, heard, *then, what=f"{key} to {heard!r}")

    # ----------------------------------------------------------- hearing

    def hear(self, mark, *expected, what):
        """Waits until Orca has said the `expected` utterances, in this order
        (each one an utterance, or a tuple (start,) of one), after event
        `mark`; then listens a moment longer. Returns all it said."""
        def match(text, want):
            # Orca ends an utterance with a full stop when it has no mark of its own.
            return text.startswith(want[0]) if isinstance(want, tuple) else text.rstrip(".") == want.rstrip(".")

        def found(said):
            spoken, at = [t for k, t in said[mark:] if k == "say"], 0
            for want in expected:
                while at < len(spoken) and not match(spoken[at], want):
                    at += 1
                if at == len(spoken):
                    return False
                at += 1
            return True

        ok = self.orca.wait_for(found)
        self.assertTrue(ok, f"{what}: Orca did not say {list(expected)} in this order; it said "
                            f"{self.orca.spoken_since(mark)}")
        self.orca.wait_for(lambda said: False, timeout=ECHO_WAIT)
        return self.orca.spoken_since(mark)

    def said_once(self, spoken, text, what):
        times = sum(text in s for s in spoken)
        self.assertEqual(times, 1, f"{what}: {text!r} was said {times} times in {spoken}")

    def review(self):
        """Orca's flat review of the window, line by line to its end; what
        it read."""
        mark = self.key(FLAT_REVIEW)
        for _ in range(12):
            self.key(NEXT_LINE)
        self.orca.wait_for(lambda said: False, timeout=ECHO_WAIT)
        # Back to the focus: the review ends at the next key that moves it.
        return self.orca.spoken_since(mark)

    # ------------------------------------------------------------- steps

    def appears(self, mark, index, what):
        name = QUESTIONS[index][0]
        spoken = self.hear(mark, f"{name} frame.", (REBUS_START[index],), "Подсказка push button.", what=what)
        self.said_once(spoken, REBUS_START[index], what)
        return spoken

    def hint(self, index):
        _, _, hint, _ = QUESTIONS[index]
        mark = self.key("Return", "return ")
        spoken = self.hear(mark, f"notification {hint}", what=f"{QUESTIONS[index][0]}: the hint asked for")
        self.said_once(spoken, hint, f"{QUESTIONS[index][0]}: the hint")

    def type_answer(self, index, text):
        """Types into the focused answer field; the reminder that comes with
        the first letter follows that letter's echo, with nothing cut off."""
        name = QUESTIONS[index][0]
        mark = self.type_letter(text[0])
        spoken = self.hear(mark, text[0] + " ", f"notification {REMINDER}", what=f"{name}: the first letter")
        self.said_once(spoken, REMINDER, f"{name}: the reminder")
        events = self.orca.snapshot()[mark:]
        echo = events.index(("say", text[0] + " "))
        after_echo = events[echo + 1:events.index(("say", f"notification {REMINDER}"))]
        self.assertNotIn(("cut", None), after_echo, f"{name}: the reminder cut off the echo of {text[0]!r}")
        for letter in text[1:]:
            mark = self.type_letter(letter)
        spoken = self.hear(mark, letter + " ", what=f"{name}: the last letter")
        self.assertFalse(any(REMINDER in s for s in spoken), f"{name}: the reminder came again: {spoken}")

    def accept(self, index, right):
        """Enter on the focused "Принять": the verdict once, then again by
        "where am I"."""
        name, _, _, wrong = QUESTIONS[index]
        verdict, other = (RIGHT, wrong) if right else (wrong, RIGHT)
        mark = self.key("Return", "return ")
        spoken = self.hear(mark, f"notification {verdict}", what=f"{name}: the verdict")
        self.said_once(spoken, verdict, f"{name}: the verdict")
        self.assertFalse(any(other in s for s in spoken), f"{name}: the other verdict was said: {spoken}")
        mark = self.key(WHERE_AM_I, "return ")
        self.hear(mark, f"Принять push button {verdict}", what=f"{name}: where am I after accepting")

    def test_the_quiz_played_by_keyboard(self):
        said_before_accepting = {}

        def accepted(index):
            said_before_accepting[index] = [t for k, t in self.orca.snapshot() if k == "say"]

        mark = self.orca.mark()
        self.begin()
        # First question: the hint, read again in its box; right answer.
        self.appears(mark, 0, "the first question appearing")
        self.hint(0)
        # The whole hint, although the caret stands at its end.
        self.move("Текст подсказки read only text.", then=[QUESTIONS[0][2]])
        self.move("Далее push button.")
        self.move("Принять push button.")
        self.move("Ваш ответ: text.")
        self.type_answer(0, "Лимон")
        self.move("Принять push button.", "shift+Tab")
        accepted(0)
        self.accept(0, right=True)
        # "Where am I" again and again: said each time, and the key, which
        # Orca takes, never presses the button.
        for _ in range(3):
            mark = self.key(WHERE_AM_I)
            spoken = self.hear(mark, f"Принять push button {RIGHT}", what="where am I, again")
            self.assertFalse(any(s.startswith("notification") for s in spoken), f"the button was pressed: {spoken}")
        self.assertTrue(self.rig.window(QUESTIONS[0][0], showing=True), "the first question left the screen")
        # To the rules and back: the first question says its name, its rebus
        # and where the focus is, and the verdict once.
        mark = self.key("F10")
        self.hear(mark, ("Руководство",), what="the menu")
        mark = self.key("Return", "return ")
        self.hear(mark, f"{RULES} frame.", what="the rules appearing")
        self.move("Закрыть push button.")
        mark = self.key("Return", "return ")
        spoken = self.hear(mark, f"{QUESTIONS[0][0]} frame.", (REBUS_START[0],), ("Принять push button",),
                           what="back on the first question")
        self.said_once(spoken, REBUS_START[0], "back on the first question: the rebus")
        self.said_once(spoken, RIGHT, "back on the first question: the verdict")
        self.move("Далее push button.", "shift+Tab")
        mark = self.key("Return", "return ")

        # Second question: a hint that ends in no full stop, read back whole
        # in its box; reviewed before and after a wrong answer.
        self.appears(mark, 1, "the second question appearing")
        self.hint(1)
        before = self.review()
        self.assertTrue(any(s.startswith("Ваш ответ:") for s in before), f"the flat review read {before}")
        self.move("Текст подсказки read only text.", then=[QUESTIONS[1][2]])
        self.move("Ваш ответ: text.")
        self.type_answer(1, "Зима")
        self.move("Принять push button.")
        # Back on the field, the reminder is read whole with it.
        spoken = self.move(("Ваш ответ: text",), "shift+Tab")
        self.said_once(spoken, REMINDER.rstrip("."), "the reminder with the answer field")
        self.move("Принять push button.")
        accepted(1)
        self.accept(1, right=False)
        after = self.review()  # reviewed before the answer as well
        self.assertTrue(any(QUESTIONS[1][3] in s for s in after), f"the flat review missed the verdict: {after}")
        self.move("Далее push button.")
        mark = self.key("Return", "return ")

        # Third question: accepted with nothing typed, so no reminder.
        self.appears(mark, 2, "the third question appearing")
        self.move("Текст подсказки read only text.")
        self.move("Ваш ответ: text.")
        self.move("Принять push button.")
        accepted(2)
        self.accept(2, right=False)
        self.move("Далее push button.")
        mark = self.key("Return", "return ")

        # Fourth question: the hint asked for twice is said twice; right.
        self.appears(mark, 3, "the fourth question appearing")
        self.hint(3)
        self.hint(3)
        self.move("Текст подсказки read only text.")
        self.move("Ваш ответ: text.")
        self.type_answer(3, "Витамины")
        self.move("Принять push button.")
        accepted(3)
        self.accept(3, right=True)
        after = self.review()  # not reviewed before
        self.assertTrue(any(RIGHT in s for s in after), f"the flat review missed the verdict: {after}")
        self.move("Далее push button.")
        mark = self.key("Return", "return ")

        # Fifth question: wrong by its case; "Закрыть" leads to the results
        # (two right of five), and theirs to the closing window.
        self.appears(mark, 4, "the fifth question appearing")
        self.move("Текст подсказки read only text.")
        self.move("Ваш ответ: text.")
        self.type_answer(4, "отдых")
        self.move("Принять push button.")
        accepted(4)
        self.accept(4, right=False)
        self.move("Напоминание read only text.")
        self.move("Закрыть push button.")
        mark = self.key("Return", "return ")
        spoken = self.hear(mark, f"{RESULTS} frame.", ("Кубок. Золотая фигурка",), "Закрыть push button.",
                           what="the results window appearing")
        self.said_once(spoken, COUNT_LINE + "2", "the count of right answers")
        mark = self.key("Return", "return ")
        spoken = self.hear(mark, f"{CLOSING} frame.", ("Спасибо за участие! Радуга",), "Закрыть push button.",
                           what="the closing window appearing")
        self.said_once(spoken, "Радуга", "the closing window's picture")
        self.key("Return", "return ")
        self.expect_exit_zero()

        # Nothing gave an answer away before it was accepted.
        for index, spoken in said_before_accepting.items():
            name, answer, _, _ = QUESTIONS[index]
            for text in spoken:
                self.assertNotIn(answer.casefold(), text.casefold(), f"{name}: said before accepting")


if __name__ == "__main__":
    main()
