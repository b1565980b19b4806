#pragma once

// Everything a host app needs to embed the support flow.
#include "tarvik/Context.h"
#include "tarvik/Enums.h"
#include "tarvik/FormSettings.h"
#include "tarvik/Persona.h"
#include "tarvik/PreForm.h"
#include "tarvik/SupportOption.h"
#include "tarvik/TarvikAppearance.h"
#include "tarvik/TarvikParams.h"
#include "tarvik/TarvikSDK.h"
#include "tarvik/TarvikSDKDelegate.h"
#include "tarvik/TarvikSDKError.h"
#include "tarvik/TarvikSettings.h"
