#pragma once

#include "platform/Json.h"

/// How a project is secured.
struct GuaranteeModel {
    QList<Text> guarantee_measure;
    /// The staff member who follows the project.
    Text prj_manager_no;
    JSON_FIELDS(guarantee_measure, prj_manager_no)
};

/// One of the marks under a project's key figures.
struct GuaranteeMark {
    Text name, pic;
    JSON_FIELDS(name, pic)
};
