#pragma once

// What nearly every screen and view is built from.

#include "platform/Alert.h"
#include "platform/Button.h"
#include "platform/Environment.h"
#include "platform/ImageView.h"
#include "platform/Label.h"
#include "platform/NavigationBar.h"
#include "platform/NavigationController.h"
#include "platform/ProgressOverlay.h"
#include "platform/TableView.h"
#include "platform/TextField.h"
#include "platform/Window.h"
