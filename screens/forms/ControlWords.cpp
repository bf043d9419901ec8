/*
 * Keeps the spoken names in two constant tables, one for windows and one for controls, and hands
 * them out whole as spans or, for a single window, by a search. The keys are plain text and must
 * match the names in the descriptions.
 */
#include "screens/forms/ControlWords.h"

#include <array>

namespace rebus::screens {

namespace {

// Keyed by the description's name, not the class name: "Form7" gives "Результаты", while "TForm7"
// gives nothing.
constexpr std::array kWindows{
    WindowWords{"Form1", "Вопрос 1 из 5"}, WindowWords{"Form2", "Вопрос 2 из 5"},
    WindowWords{"Form3", "Вопрос 3 из 5"}, WindowWords{"Form4", "Вопрос 4 из 5"},
    WindowWords{"Form5", "Вопрос 5 из 5"}, WindowWords{"Form7", "Результаты"},
    WindowWords{"Form8", "Об авторах"},    WindowWords{"Form9", "Правила"},
    WindowWords{"Form10", "Спасибо за участие"},
};

// The answer field, the hint box and the reminder of each question window.
constexpr std::array kControls{
    ControlWords{"Form1", "Edit1", "Ваш ответ:", "Label2"},
    ControlWords{"Form1", "Memo1", "Текст подсказки"},
    ControlWords{"Form1", "Memo2", "Напоминание"},
    ControlWords{"Form2", "Edit1", "Ваш ответ:", "Label2"},
    ControlWords{"Form2", "Memo1", "Текст подсказки"},
    ControlWords{"Form2", "Memo2", "Напоминание"},
    ControlWords{"Form3", "Edit1", "Ваш ответ:", "Label2"},
    ControlWords{"Form3", "Memo1", "Текст подсказки"},
    ControlWords{"Form3", "Memo2", "Напоминание"},
    ControlWords{"Form4", "Edit1", "Ваш ответ:", "Label2"},
    ControlWords{"Form4", "Memo1", "Текст подсказки"},
    ControlWords{"Form4", "Memo2", "Напоминание"},
    ControlWords{"Form5", "Edit1", "Ваш ответ:", "Label2"},
    ControlWords{"Form5", "Memo1", "Текст подсказки"},
    ControlWords{"Form5", "Memo2", "Напоминание"},
    ControlWords{"Form8", "Memo1", "Об авторах"},
    ControlWords{"Form9", "Memo1", "Правила игры"},
};

}  // namespace

// Both spans point at constants that live as long as the program, so callers may keep them.
std::span<const WindowWords> windowWords() { return kWindows; }
std::span<const ControlWords> controlWords() { return kControls; }

// Compares exactly, case included; an unknown window gives an empty view.
std::string_view windowWords(std::string_view window) {
    for (const WindowWords& w : kWindows)
        if (w.window == window) return w.name;
    return {};
}

}  // namespace rebus::screens
