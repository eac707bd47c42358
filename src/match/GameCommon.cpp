#include "match/GameCommon.h"
