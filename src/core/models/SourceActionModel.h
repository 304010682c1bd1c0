#pragma once

#include "platform/Json.h"

/// Where an installation came from, and which of its actions the statistics service wants to hear of.
struct SourceActionModel {
    Text source, action;
    JSON_FIELDS(source, action)
};
