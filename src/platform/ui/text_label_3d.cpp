// TextLabel3D: the list of labels the renderer draws.
#include "platform/ui/text_label_3d.h"

namespace Platform {

TextLabel3D::TextLabel3D() {
    labels().Add(this);
}

TextLabel3D::~TextLabel3D() {
    labels().Remove(this);
}

RegistrationList<TextLabel3D, &TextLabel3D::slot_>& TextLabel3D::labels() {
    static RegistrationList<TextLabel3D, &TextLabel3D::slot_> all;
    return all;
}

}  // namespace Platform
