#pragma once

#include "bonus/forms/FormController.h"
#include "bonus/quarterback/QuarterbackObject.h"

/// The form Quarterback.
class QuarterbackController : public FormController<QuarterbackObject> {};
