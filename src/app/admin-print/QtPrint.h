// The Qt printer behind oribel-admin's print command.
#pragma once

namespace oribel::admin {

// Makes the print command of this process print through Qt.
void installerImpressionQt();

} // namespace oribel::admin
