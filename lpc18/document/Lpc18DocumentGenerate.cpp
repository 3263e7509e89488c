// Generation: script lists and copy lists of the description.
#include "lpc18/document/Lpc18Document.h"

int CLpc18Document::Generate(const char* /*outputDir*/, LogCallback /*log*/)
{
    return 0;
}
