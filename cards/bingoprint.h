// the batch of bingo card sheets: the print job
#pragma once

class App;

void printBingoCardBatch(App &app);
