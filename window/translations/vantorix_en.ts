<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<extra-po-header-language_team>The Vantorix developers &lt;developers@vantorix.org&gt;</extra-po-header-language_team>
<extra-po-header-last_translator>The Vantorix developers &lt;developers@vantorix.org&gt;</extra-po-header-last_translator>
<context>
    <name>Narration</name>
    <message numerus="yes">
        <source>New game. Guesses: %n. Column holds %1 and Row holds %2: press Control+A, then type a number from 1 to 50.</source>
        <extracomment>Said at the start and after Play again: %n is the number of guesses so far, %1 and %2 what the Column and Row boxes hold (1 and 1). Control+A is the key that selects a box&apos;s text, so that the number typed next replaces it.</extracomment>
        <translation>
            <numerusform>New game. Guesses: %n. Column holds %1 and Row holds %2: press Control+A, then type a number from 1 to 50.</numerusform>
            <numerusform>New game. Guesses: %n. Column holds %1 and Row holds %2: press Control+A, then type a number from 1 to 50.</numerusform>
        </translation>
    </message>
</context>
</TS>
