#include "screens/Accessibility.h"

#include "screens/LeafAccessible.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <algorithm>
#include <vector>

#include "screens/ClientArea.h"
#include "screens/DrawnControl.h"
#include "screens/EditField.h"
#include "screens/Form.h"
#include "screens/Label.h"
#include "screens/TextBoxAccessible.h"

namespace rebus::screens {

namespace {

using Relations = QList<QPair<QAccessibleInterface*, QAccessible::Relation>>;

// A label or a described picture, drawn on its client area without a widget
// of its own.
class DrawnAccessible : public LeafAccessible<ClientArea> {
public:
    DrawnAccessible(ClientArea* area, DrawnControl* control) : LeafAccessible(area), control_(control) {}

    QString text(QAccessible::Text t) const override {
        if (!owner()) return {};
        switch (t) {
        case QAccessible::Name: return control_->spokenName();
        case QAccessible::Description: return control_->spokenDescription();
        default: return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!owner()) return {};
        const QRect r = control_->rect();
        return QRect(owner()->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override {
        return dynamic_cast<const Label*>(control_) ? QAccessible::StaticText : QAccessible::Graphic;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!owner() || !control_->isVisible() || !owner()->isVisible()) {
            s.invisible = true;
            s.offscreen = true;
        }
        s.readOnly = true;
        return s;
    }

    // A label names the answer fields that say so.
    Relations relations(QAccessible::Relation match) const override {
        Relations out;
        if (!owner() || !(match & QAccessible::Labelled)) return out;
        for (QObject* child : owner()->children())
            if (auto* field = dynamic_cast<EditField*>(child); field && field->label() == control_)
                out.append({QAccessible::queryAccessibleInterface(field), QAccessible::Labelled});
        return out;
    }

    const DrawnControl* control() const { return control_; }

private:
    DrawnControl* control_;  // owned by the area's window, which outlives this
};

// The client area: its drawn controls and its widgets together, in reading
// order, top to bottom and left to right, as the eye reads the window.
class ClientAreaAccessible : public QAccessibleWidget {
public:
    explicit ClientAreaAccessible(ClientArea* area) : QAccessibleWidget(area, QAccessible::Client) {}

    int childCount() const override { return int(readingOrder().size()); }
    QAccessibleInterface* child(int index) const override {
        const std::vector<QAccessibleInterface*> children = readingOrder();
        return index >= 0 && index < int(children.size()) ? children[size_t(index)] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const std::vector<QAccessibleInterface*> children = readingOrder();
        const auto it = std::find(children.begin(), children.end(), child);
        return it == children.end() ? -1 : int(it - children.begin());
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const std::vector<QAccessibleInterface*> children = readingOrder();
        // Widgets lie above everything drawn; among the drawn, the last painted.
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if ((*it)->object() && !(*it)->state().invisible && (*it)->rect().contains(x, y)) return *it;
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if (!(*it)->object() && !(*it)->state().invisible && (*it)->rect().contains(x, y)) return *it;
        return nullptr;
    }

private:
    ClientArea* area() const { return static_cast<ClientArea*>(widget()); }

    std::vector<QAccessibleInterface*> readingOrder() const {
        struct Placed {
            QPoint at;
            QAccessibleInterface* iface;
        };
        // A hidden control is not there at all, so that nothing a player has
        // not been shown yet (a verdict naming the answer) can be read.
        std::vector<Placed> placed;
        for (DrawnControl* c : area()->drawn())
            if (c->isVisible() && !c->spokenName().isEmpty())
                placed.push_back({c->rect().topLeft(), area()->accessibleFor(c)});
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i)
            if (QAccessibleInterface* w = QAccessibleWidget::child(i))
                if (auto* widget = qobject_cast<QWidget*>(w->object()); widget && !widget->isHidden())
                    placed.push_back({widget->pos(), w});
        std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
            return a.at.y() != b.at.y() ? a.at.y() < b.at.y() : a.at.x() < b.at.x();
        });
        std::vector<QAccessibleInterface*> out;
        for (const Placed& p : placed) out.push_back(p.iface);
        return out;
    }
};

// A window of the quiz is a frame to a screen reader, whatever its border.
// Its description is what the window shows in words and pictures, read as
// soon as the window appears: the rebus, without a review command. The
// label naming the answer field belongs to the field and is left out.
class FormAccessible : public QAccessibleWidget {
public:
    explicit FormAccessible(Form* form) : QAccessibleWidget(form, QAccessible::Window) {}

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Description || !widget()->accessibleDescription().isEmpty())
            return QAccessibleWidget::text(t);
        return shownWords();
    }

private:
    QString shownWords() const {
        const auto* form = static_cast<const Form*>(widget());
        ClientArea* area = form->clientArea();
        if (!area) return {};
        std::vector<const DrawnControl*> naming;
        for (QObject* child : area->children())
            if (auto* field = dynamic_cast<EditField*>(child); field && field->label())
                naming.push_back(field->label());
        // A heading that repeats the window's name ("Результаты:") is said
        // once, as the name; words the focused control carries (the verdict,
        // on "Принять") are said once, with the focus.
        const auto saidElsewhere = [form](const QString& words) {
            const QWidget* focused = form->focusWidget();
            return words == form->accessibleName() || words == form->accessibleName() + u':' ||
                   (focused && words == focused->accessibleDescription());
        };
        std::vector<const DrawnControl*> shown;
        for (const DrawnControl* c : area->drawn())
            if (c->isVisible() && !c->spokenName().isEmpty() &&
                std::find(naming.begin(), naming.end(), c) == naming.end() && !saidElsewhere(c->spokenName()))
                shown.push_back(c);
        std::stable_sort(shown.begin(), shown.end(), [](const DrawnControl* a, const DrawnControl* b) {
            const QPoint pa = a->rect().topLeft(), pb = b->rect().topLeft();
            return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
        });
        QString out;
        const auto add = [&out](const QString& words) {
            if (words.isEmpty()) return;
            // Sentences apart, each ended by its own mark or a full stop.
            if (!out.isEmpty())
                out += QStringLiteral(".!?:").contains(out.back()) ? QStringLiteral(" ") : QStringLiteral(". ");
            out += words;
        };
        for (const DrawnControl* c : shown) {
            add(c->spokenName());
            add(c->spokenDescription());
        }
        return out;
    }
};

QAccessibleInterface* factory(const QString&, QObject* object) {
    if (auto* form = dynamic_cast<Form*>(object)) return new FormAccessible(form);
    if (auto* area = dynamic_cast<ClientArea*>(object)) return new ClientAreaAccessible(area);
    return makeTextBoxAccessible(object);
}

}  // namespace

void installAccessibility() {
    // The toolkit forgets its factories when an application ends, and the
    // quiz makes a second one to run at the scale that fits a small screen:
    // install for every application. A factory already in place is not
    // added twice.
    QAccessible::installFactory(factory);
}

QAccessibleInterface* makeDrawnAccessible(ClientArea* area, DrawnControl* control) {
    return new DrawnAccessible(area, control);
}

}  // namespace rebus::screens
