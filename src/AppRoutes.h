#pragma once

/// Connects the features with each other and with the core.
void fillRoutes();
