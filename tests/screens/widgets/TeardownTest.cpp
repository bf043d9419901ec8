// A window going away: nothing that names a drawn control outlives it.
#include <QAccessible>
#include <QPointer>
#include <gtest/gtest.h>

#include <memory>

#include "TestForm.h"
#include "screens/ClientArea.h"
#include "screens/DrawnControl.h"
#include "screens/EditField.h"

namespace rebus::screens::testing {
namespace {

// Filled in by the probe's destructor, so it has to be declared outside the form's lifetime.
struct SeenAtItsEnd {
    bool destroyed = false;
    bool fieldAlive = false;
    bool accessibleAlive = false;
};

// A label that notes, as it goes, what still points at it.
class ProbeLabel : public DrawnControl {
public:
    explicit ProbeLabel(SeenAtItsEnd& seen) : DrawnControl("Probe"), seen_(seen) {}
    ~ProbeLabel() override {
        seen_.destroyed = true;
        // The QPointer turns null when the field is destroyed, so this tells whether the field is
        // still there at this moment.
        seen_.fieldAlive = !field.isNull();
        seen_.accessibleAlive = QAccessible::accessibleInterface(accessible) != nullptr;
    }
    void paint(QPainter&) override {}
    QString spokenName() const override { return QStringLiteral("Ответ"); }

    QPointer<EditField> field;
    // An id, not a pointer: it can still be looked up after the object is gone, and then yields
    // null.
    QAccessible::Id accessible = 0;

private:
    SeenAtItsEnd& seen_;
};

TEST(Teardown, DrawnControlsGoAfterTheFieldsAndScreenReaderObjectsThatNameThem) {
    SeenAtItsEnd seen;
    {
        auto form = std::make_unique<TestForm>();
        buildAndShow(testWindow({{.kind = ControlKind::Edit, .name = "Edit1", .left = 10, .top = 50, .width = 200,
                                  .height = 21}}),
                     *form);
        auto probe = std::make_unique<ProbeLabel>(seen);
        // Kept because ownership moves to the form on the next line; valid until the form is
        // destroyed.
        ProbeLabel* label = probe.get();
        form->addDrawn(std::move(probe));
        label->field = form->edit("Edit1");
        label->field->setLabel(label);
        label->accessible = QAccessible::uniqueId(form->clientArea()->accessibleFor(label));
        // Proves the object was registered, so that its absence later means it was removed.
        ASSERT_NE(QAccessible::accessibleInterface(label->accessible), nullptr);
    }
    // Must come first: the other flags start out false and would pass if the destructor had never
    // run.
    ASSERT_TRUE(seen.destroyed);
    EXPECT_FALSE(seen.fieldAlive) << "the field that names the label outlived it";
    EXPECT_FALSE(seen.accessibleAlive) << "the screen reader's object for the label outlived it";
}

}  // namespace
}  // namespace rebus::screens::testing
