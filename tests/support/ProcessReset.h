#pragma once

namespace tarvik::support {

// Puts every process-wide piece of the UI layer and the library back as a fresh process has it: the main
// queue (its pending work dropped, the virtual clock at zero and in use), the notification centre, the
// application's URL log and handlers, device orientation and screen bounds, the main bundle, registered
// fonts, the photo library, mail and picker availability, the reachability check, the CAPTCHA provider,
// the storyboard and nib registry (with the library's own scenes registered again), the settings and the
// analytics query id. The test main runs it before and after every test.
void resetProcessWideState();

}  // namespace tarvik::support
