// Every effect class of the show, for the shell that creates and draws them.
#pragma once

#include "effects/blob_back.h"
#include "effects/blob_text.h"
#include "effects/bubble_front.h"
#include "effects/bubblor.h"
#include "effects/floater.h"
#include "effects/letters.h"
#include "effects/overlay.h"
#include "effects/shade.h"
#include "effects/spiral_text.h"
#include "effects/spirals.h"
#include "effects/strange_blob.h"
#include "effects/strange_line.h"
#include "effects/vlines.h"
