#pragma once

#include "platform/Json.h"

/// The answer of a completed registration. "money" is the trial money that came with it, in yuan.
struct RegisterModel {
    Text uid, uname, money, comment, rule;
    JSON_FIELDS(uid, uname, money, comment, rule)
};
