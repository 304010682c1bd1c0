#pragma once

#include "platform/Json.h"

/// The code and the wording of the user's security question.
struct LoginGetQuestionModel {
    Text code_no, code_name;
    JSON_FIELDS(code_no, code_name)
};
