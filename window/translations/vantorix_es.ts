<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<extra-po-header-language_team>The Vantorix developers &lt;developers@vantorix.org&gt;</extra-po-header-language_team>
<extra-po-header-last_translator>The Vantorix developers &lt;developers@vantorix.org&gt;</extra-po-header-last_translator>
<context>
    <name>Pictures</name>
    <message>
        <source>Go</source>
        <extracomment>The face of the small square Go button that sends the scope to the typed column and row. Room for two or three letters (22 pixels wide, in bold letters 15 pixels high); a longer word is drawn smaller.</extracomment>
        <translation>Ir</translation>
    </message>
    <message>
        <source>Play
Again</source>
        <extracomment>The Play Again button shown after a find, in big round letters: one line, or two lines split by a line break, each line up to about ten letters.</extracomment>
        <translation>Jugar
otra vez</translation>
    </message>
    <message>
        <source>Great Job!</source>
        <extracomment>The cheer on the banner shown after a find, in a brush script on a line rising to the right. Up to about twelve letters; a longer one is drawn smaller.</extracomment>
        <translation>¡Muy bien!</translation>
    </message>
    <message>
        <source>You Found It!</source>
        <extracomment>The line below the cheer on the banner, at its right, in plain bold letters. Up to about sixteen letters; a longer one is drawn smaller.</extracomment>
        <translation>¡La encontraste!</translation>
    </message>
    <message>
        <source>SEEKING. .</source>
        <extracomment>The caption of the scope panel while the scope searches: one word in tiny pixel capitals followed by two dots. The pixel capitals are A-Z and А-Я without Ё and Й, so no accents; at most eight letters, fewer with wide ones such as M, W, Ж or Ш.</extracomment>
        <translation>BUSCANDO. .</translation>
    </message>
</context>
</TS>
