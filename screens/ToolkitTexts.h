#pragma once

class QTranslator;

namespace rebus::screens {

// The toolkit's own texts (a field's context menu, standard dialogs) in
// Russian, as every other text of the program, whatever the desktop's
// language: Debian's Qt translations, from the toolkit's translations folder.
// Returns the installed translator, owned by the application, or nullptr
// where the translations are not installed (the texts then stay English).
QTranslator* installToolkitTexts();

}  // namespace rebus::screens
