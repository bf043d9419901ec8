/*
 * Creates the windows from one table that pairs an id with a maker and a description. The
 * constructor walks it once, and each window is made, built and reported before the next exists.
 */
#include "screens/forms/Windows.h"

#include "screens/forms/Forms.h"

namespace rebus::screens {

namespace {

struct Entry {
    WindowId id;
    std::unique_ptr<Form> (*make)();
    const ScreenDescription& (*description)();
};

template <class T>
std::unique_ptr<Form> make() {
    return std::make_unique<T>();
}

// Row order is creation order. An id given to operator[] needs a row, since its slot is filled
// only from here.
const Entry kEntries[] = {
    {WindowId::Form1, make<TForm1>, form1Description},
    {WindowId::Form2, make<TForm2>, form2Description},
    {WindowId::Form3, make<TForm3>, form3Description},
    {WindowId::Form4, make<TForm4>, form4Description},
    {WindowId::Form5, make<TForm5>, form5Description},
    {WindowId::Form7, make<TForm7>, form7Description},
    {WindowId::Form8, make<TForm8>, form8Description},
    {WindowId::Form9, make<TForm9>, form9Description},
    {WindowId::Form10, make<TForm10>, form10Description},
};

}  // namespace

Windows::Windows(BuildOptions options, const Created& onCreated) {
    for (const Entry& e : kEntries) {
        // The reference is bound before the window's own creation runs.
        auto& slot = forms_[indexOf(e.id)];
        slot = e.make();
        const ScreenDescription& d = e.description();
        build(d, *slot, options);
        // A description without a window state is reported as wsNormal.
        if (onCreated) onCreated(e.id, *slot, d.windowState.value_or(WindowState::wsNormal));
    }
}

Windows::~Windows() = default;

}  // namespace rebus::screens
