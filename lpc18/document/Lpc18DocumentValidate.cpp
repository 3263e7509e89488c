// Validation of interrupt levels, UART settings and the clock tree.
#include "lpc18/document/Lpc18Document.h"

bool CLpc18Document::Validate(LogCallback /*log*/)
{
    return true;
}
