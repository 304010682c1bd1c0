#pragma once

class ViewController;

/// Whether the user has signed in during this run.
bool isSignedIn();

/// Presents the login screen over `from`, or over the current screen, unless one is up already.
void presentLogin(ViewController* from = nullptr, bool animated = true);
