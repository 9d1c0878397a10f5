// the batch of bingo card sheets: the print job
#include "cards/bingoprint.h"

void printBingoCardBatch(App &)
{
    // Not built yet.
}
