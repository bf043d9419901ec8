#include "picture-maker/Painters.h"
#include "picture-maker/Pieces.h"
namespace rebus::pictures {
}
