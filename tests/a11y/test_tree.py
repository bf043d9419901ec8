#!/usr/bin/env python3
"""The accessibility tree of each window as a screen reader reads it: roles,
names, descriptions, states and relations, under Xvfb with icewm."""

import collections
import re

import rig
from harness import CLOSING, COUNT_LINE, CREDITS, QUESTIONS, RESULTS, RIGHT, RULES, YOUR_ANSWER, QuizTest, main
from rig import (children, find, find_all, has_state, outline, relation_targets, role_name, same, state_names,
                 text_of)

# Roles that only hold others together; a screen reader passes through them.
STRUCTURE = {"filler", "panel", "scroll bar", "scroll pane", "viewport"}
TEXT_ROLES = {"text", "entry"}
REBUS_TITLE = "Разгадайте ребус: З=М"
CYRILLIC = re.compile("[А-Яа-яЁё]")


def meaningful(window):
    """(role, name) of every descendant a screen reader stops at, outside
    the menu bar; text fields count by role alone (their names are checked
    one by one)."""
    out, todo = [], list(children(window))
    while todo:
        acc = todo.pop(0)
        role = role_name(acc)
        if role == "menu bar":
            continue
        if role not in STRUCTURE:
            out.append((role, "" if role in TEXT_ROLES else acc.name))
        todo.extend(children(acc))
    return collections.Counter(out)


def question_layout(index):
    """What a question window holds before any answer: (role, name) ->
    count. The verdicts and the reminder are hidden, so not there."""
    expected = collections.Counter({
        ("label", YOUR_ANSWER): 1,
        ("push button", "Подсказка"): 1, ("push button", "Принять"): 1,
        ("image", "Ребус"): 1,
    })
    if index == 0:
        expected[("label", REBUS_TITLE)] = 1
    if index < 4:
        expected[("push button", "Далее")] = 1
    if index > 0:
        expected[("push button", "Закрыть")] = 1
    return expected


class TreeTest(QuizTest):
    def check_frame(self, window, name):
        self.assertEqual(role_name(window), "frame", f"{name!r} is not a frame")
        self.assertEqual(window.name, name)

    def check_layout(self, window, text_fields, expected):
        """The window's controls, text fields counted by role."""
        got = meaningful(window)
        texts = sum(n for (role, _), n in got.items() if role in TEXT_ROLES)
        others = collections.Counter({k: n for k, n in got.items() if k[0] not in TEXT_ROLES})
        self.assertEqual(texts, text_fields, f"text fields in {window.name!r}:\n{outline(window)}")
        self.assertEqual(others, expected, f"controls of {window.name!r} (missing: {dict(expected - others)}, "
                                           f"extra: {dict(others - expected)}); the tree:\n{outline(window)}")

    def check_showing(self, acc, showing, what):
        states = state_names(acc)
        for nick in ("showing", "visible"):
            self.assertEqual(nick in states, showing, f"{what}: {nick!r} should be {showing}; states {sorted(states)}")

    def check_buttons(self, window, names):
        for name in names:
            b = self.button(window, name)
            self.assertIn("Press", rig.action_names(b), f"{name!r} on {window.name!r}")
            self.check_showing(b, True, f"{name!r} on {window.name!r}")
            self.assertTrue(has_state(b, "sensitive"), f"{name!r} on {window.name!r} is not sensitive")

    def check_question(self, window, index):
        name, answer, _, wrong = QUESTIONS[index]
        self.check_frame(window, name)
        self.check_layout(window, 2, question_layout(index))

        standing = [YOUR_ANSWER] + ([REBUS_TITLE] if index == 0 else [])
        for caption in standing:
            self.check_showing(self.label(window, caption), True, f"label {caption!r}")
        for caption in (RIGHT, wrong):
            self.absent(window, rig.pyatspi.ROLE_LABEL, caption, f"the hidden verdict {caption!r}")
        # Nothing anywhere in the window names the answer.
        for acc in [window] + rig.descendants(window):
            self.assertNotIn(answer.casefold(), f"{acc.name} {acc.description}".casefold(),
                             f"{role_name(acc)} {acc.name!r} of {name!r} gives the answer away")

        buttons = ["Подсказка", "Принять"] + (["Далее"] if index < 4 else []) + (["Закрыть"] if index > 0 else [])
        self.check_buttons(window, buttons)
        # The first control in tab order has the focus once the window is active.
        self.wait_state(self.button(window, "Подсказка"), "focused", what=f"'Подсказка' on {name!r}")

        field = self.answer_field(window)
        self.assertEqual(field.name, YOUR_ANSWER, "the answer field's name")
        states = state_names(field)
        for nick in ("editable", "enabled", "sensitive", "focusable", "showing"):
            self.assertIn(nick, states, f"the answer field of {name!r}")
        labels = relation_targets(field, rig.pyatspi.RELATION_LABELLED_BY)
        self.assertTrue(any(same(t, self.label(window, YOUR_ANSWER)) for t in labels),
                        f"the answer field of {name!r} is not labelled by {YOUR_ANSWER!r}: "
                        f"{[(role_name(t), t.name) for t in labels]}")

        hint, reminder = self.read_only_boxes(window)
        self.assertEqual(text_of(hint), "", f"the hint box of {name!r} before any hint")
        self.check_showing(hint, True, f"the hint box of {name!r}")
        self.assertNotIn("editable", state_names(hint))
        self.assertIsNone(reminder, f"the reminder of {name!r} is in the tree before any typing")

        # The window's description reads the rebus as the window appears.
        self.assertIn(find(window, rig.pyatspi.ROLE_IMAGE, "Ребус").description, window.description,
                      f"the description of {name!r}")
        if index == 0:
            self.assertTrue(window.description.startswith(REBUS_TITLE), f"the description of {name!r}")

        # Typing brings the reminder into the tree, with its three lines.
        rig.set_text(field, "а")
        self.assertTrue(self.rig.wait(lambda: self.read_only_boxes(window)[1] is not None),
                        f"no reminder in {name!r} once text is in the field:\n{outline(window)}")
        reminder = self.read_only_boxes(window)[1]
        self.assertEqual(text_of(reminder).rstrip("\n").split("\n"), [
            "Удостоверьтесь в правильности написания ответа: проверьте ",
            "орфографию, слова должны быть написаны с большой буквы, на ",
            "русской раскладке и без пробелов."], f"the reminder of {name!r}")
        self.check_showing(reminder, True, f"the reminder of {name!r} after typing")
        self.assertNotIn("editable", state_names(reminder))

        rebus = find(window, rig.pyatspi.ROLE_IMAGE, "Ребус")
        description = rebus.description
        self.assertTrue(CYRILLIC.search(description or ""), f"the rebus of {name!r} has no Russian description: "
                                                            f"{description!r}")
        self.assertNotIn(answer.casefold(), description.casefold(), f"the rebus of {name!r} gives its answer away")
        self.check_showing(rebus, True, f"the rebus of {name!r}")

    def check_menu_bar(self, window):
        bars = [c for c in children(window) if role_name(c) == "menu bar"]
        self.assertEqual(len(bars), 1, f"menu bars of {window.name!r}:\n{outline(window)}")
        entries = children(bars[0])
        self.assertEqual([(role_name(e), e.name) for e in entries],
                         [("menu item", "О программе"), ("menu item", "Выход")])
        guide = find_all(entries[0], rig.pyatspi.ROLE_MENU_ITEM, "Руководство")
        self.assertEqual(len(guide), 1, f"'Руководство' under 'О программе':\n{outline(entries[0])}")
        self.assertIn("Press", rig.action_names(guide[0]))
        self.assertIn("Press", rig.action_names(entries[1]))

    def open_question(self, index):
        """The question window `index` on the screen, reached by "Далее"."""
        window = self.begin()
        for i in range(index):
            self.press(self.button(window, "Далее"))
            previous, window = window, self.showing_window(QUESTIONS[i + 1][0])
            self.wait_hidden(previous, QUESTIONS[i][0])
        return window

    def test_question_windows(self):
        window = self.begin()
        self.check_menu_bar(window)
        for index in range(5):
            with self.subTest(window=QUESTIONS[index][0]):
                self.check_question(window, index)
            if index < 4:
                self.press(self.button(window, "Далее"))
                previous, window = window, self.showing_window(QUESTIONS[index + 1][0])
                self.wait_hidden(previous, QUESTIONS[index][0])

    def test_rules_window(self):
        first = self.begin()
        guide = find(first, rig.pyatspi.ROLE_MENU_ITEM, "Руководство")
        self.press(guide)
        rules = self.showing_window(RULES)
        self.check_frame(rules, RULES)
        self.check_layout(rules, 1, collections.Counter({
            ("label", "Правила"): 1, ("label", "Ливарден"): 1, ("push button", "Закрыть"): 1}))
        for caption in ("Правила", "Ливарден"):
            self.check_showing(self.label(rules, caption), True, f"label {caption!r}")
        self.check_buttons(rules, ["Закрыть"])
        box = [t for t in find_all(rules) if role_name(t) in TEXT_ROLES][0]
        text = text_of(box)
        self.assertTrue(text.startswith("1. Вам потребуется разгадать \nзашифрованное слово.\n"), repr(text))
        self.assertIn("3.Обязательно отгаданное слово ", text)
        self.assertEqual(text.rstrip("\n").split("\n")[-1], "Желаем удачи!")
        # The player may write in it: it is not read-only.
        self.assertIn("editable", state_names(box))
        self.wait_state(box, "focused", what="the rules text")

        self.press(self.button(rules, "Закрыть"))
        self.wait_hidden(rules, RULES)
        self.wait_state(first, "showing", what=QUESTIONS[0][0])

    def test_credits_window(self):
        third = self.open_question(2)
        # The hotspot is a hidden credit and stays out of the tree, so the
        # mouse finds it: one pixel at client 32, 680 of the borderless window.
        pid = str(self.rig.quiz.pid)
        ids = self.rig.tool(["xdotool", "search", "--all", "--pid", pid, "--name", "^Form3$"]).stdout.split()
        self.assertEqual(len(ids), 1, "the X window of the third question")
        geometry = self.rig.tool(["xdotool", "getwindowgeometry", "--shell", ids[0]]).stdout
        at = dict(line.split("=") for line in geometry.split())
        self.rig.tool(["xdotool", "mousemove", str(int(at["X"]) + 32), str(int(at["Y"]) + 680), "click", "1"])

        credits = self.showing_window(CREDITS)
        self.check_frame(credits, CREDITS)
        self.check_layout(credits, 1, collections.Counter({("push button", "Вернуться"): 1}))
        self.check_buttons(credits, ["Вернуться"])
        box = [t for t in find_all(credits) if role_name(t) in TEXT_ROLES][0]
        self.assertEqual(text_of(box).rstrip("\n").split("\n"),
                         ["Сделано специально для Ливарден", "", "Программист Кавелдо"])
        self.assertIn("editable", state_names(box))

        self.press(self.button(credits, "Вернуться"))
        self.wait_hidden(credits, CREDITS)
        self.wait_state(third, "showing", what=QUESTIONS[2][0])

    def test_results_then_closing_window(self):
        fifth = self.open_question(4)
        self.press(self.button(fifth, "Закрыть"))
        results = self.showing_window(RESULTS)
        self.wait_hidden(fifth, QUESTIONS[4][0])
        self.check_frame(results, RESULTS)
        trophy = find_all(results, rig.pyatspi.ROLE_IMAGE)
        self.assertEqual([t.name for t in trophy], ["Кубок"], f"images of the results window:\n{outline(results)}")
        self.assertTrue(CYRILLIC.search(trophy[0].description or ""), "the trophy has no description")
        self.check_layout(results, 0, collections.Counter({
            ("label", "Результаты:"): 1, ("label", COUNT_LINE + "0"): 1, ("image", "Кубок"): 1,
            ("push button", "Закрыть"): 1}))
        # Read as the window appears: the count, not the heading again.
        self.assertTrue(results.description.endswith(COUNT_LINE + "0"), repr(results.description))
        self.assertFalse(results.description.startswith("Результаты"), repr(results.description))
        self.check_buttons(results, ["Закрыть"])
        self.wait_state(self.button(results, "Закрыть"), "focused", what="'Закрыть' on the results window")

        self.press(self.button(results, "Закрыть"))
        closing = self.showing_window(CLOSING)
        self.wait_hidden(results, RESULTS)
        self.check_frame(closing, CLOSING)
        got = meaningful(closing)
        images = [name for (role, name), n in got.items() if role == "image" for _ in range(n)]
        self.assertEqual(len(images), 1, f"images of the closing window:\n{outline(closing)}")
        picture = find_all(closing, rig.pyatspi.ROLE_IMAGE)[0]
        self.assertIn("Спасибо за участие!", picture.name + " " + picture.description,
                      "the closing picture's words")
        self.check_layout(closing, 0, collections.Counter({("image", picture.name): 1, ("push button", "Закрыть"): 1}))
        self.check_buttons(closing, ["Закрыть"])
        self.wait_state(self.button(closing, "Закрыть"), "focused", what="'Закрыть' on the closing window")


if __name__ == "__main__":
    main()
