// The "ServiceProvider" template: the provider with its analytics service, which logs events in
// development mode and sends them to the publisher's SDK in a built app; and its ad service,
// which shows fake ad popups in development mode.
#pragma once

#include "platform/resources/template.h"

namespace Game {

// Registered with Resources under "ServiceProvider".
const Platform::Template& ServiceProviderTemplate();

}  // namespace Game
