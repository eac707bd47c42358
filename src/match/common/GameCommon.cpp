#include "match/common/GameCommon.h"
