#pragma once
// The controls the windows are built from, with the properties and events their
// logic uses. Geometry is in twips (15 a pixel) and kept exactly as set; pixels are
// only computed when the widget is placed.
// One include for them all, by family.
#include "Control.h"
#include "ControlArray.h"
#include "ButtonControls.h"
#include "OtherControls.h"
#include "PictureControls.h"
#include "ShapeControls.h"
#include "ListBox.h"
#include "TextControls.h"
