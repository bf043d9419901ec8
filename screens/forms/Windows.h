#pragma once

#include <array>
#include <memory>

#include "flow/WindowId.h"
#include "screens/Builder.h"
#include "screens/Form.h"

namespace rebus::screens {

// The process-wide references to the nine windows.
class Windows {
public:
    // Creates and builds the nine windows in creation order, all hidden.
    // Each is reported to onCreated right after it is built.
    using Created = std::function<void(WindowId, Form&, WindowState)>;
    explicit Windows(BuildOptions options, const Created& onCreated = {});
    ~Windows();

    Form& operator[](WindowId id) const { return *forms_[indexOf(id)]; }

private:
    std::array<std::unique_ptr<Form>, kCreationOrder.size()> forms_;
};

}  // namespace rebus::screens
