<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<extra-po-header-language_team>The Vantorix developers &lt;developers@vantorix.org&gt;</extra-po-header-language_team>
<extra-po-header-last_translator>The Vantorix developers &lt;developers@vantorix.org&gt;</extra-po-header-last_translator>
<context>
    <name>Accessibility</name>
    <message>
        <source>Column</source>
        <extracomment>The box for the guess&apos;s column.</extracomment>
        <translation>Spalte</translation>
    </message>
    <message>
        <source>1 to 50</source>
        <extracomment>The help of the Column and Row boxes: the numbers they take.</extracomment>
        <translation>1 bis 50</translation>
    </message>
    <message>
        <source>Row</source>
        <extracomment>The box for the guess&apos;s row.</extracomment>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Go</source>
        <extracomment>The Go button: the word on it (context Pictures).</extracomment>
        <translation>Los</translation>
    </message>
    <message>
        <source>Send the scope to the typed column and row</source>
        <extracomment>The Go button&apos;s help.</extracomment>
        <translation>Schickt das Fernrohr zur eingegebenen Spalte und Zeile</translation>
    </message>
    <message>
        <source>Play again</source>
        <extracomment>The Play Again button after a find: the words on it (context Pictures), on one line.</extracomment>
        <translation>Nochmal spielen</translation>
    </message>
    <message>
        <source>Hide a new galaxy and start a new game</source>
        <extracomment>The Play Again button&apos;s help.</extracomment>
        <translation>Versteckt eine neue Galaxie und beginnt ein neues Spiel</translation>
    </message>
    <message>
        <source>Guesses in this game</source>
        <extracomment>What the guess counter is, heard after its number.</extracomment>
        <translation>Versuche in diesem Spiel</translation>
    </message>
    <message>
        <source>Night sky</source>
        <extracomment>The sky picture the scope moves over.</extracomment>
        <translation>Nachthimmel</translation>
    </message>
    <message>
        <source>The search field, 50 columns by 50 rows</source>
        <extracomment>What the night sky is.</extracomment>
        <translation>Das Suchgebiet, 50 Spalten mal 50 Zeilen</translation>
    </message>
    <message>
        <source>Scope</source>
        <extracomment>The scope&apos;s panel, shown while the scope travels.</extracomment>
        <translation>Fernrohr</translation>
    </message>
    <message>
        <source>The scope, on its way</source>
        <extracomment>What the scope&apos;s panel shows while it travels.</extracomment>
        <translation>Das Fernrohr, unterwegs</translation>
    </message>
    <message>
        <source>Crosshair</source>
        <extracomment>The two bands that cross at the scope.</extracomment>
        <translation>Fadenkreuz</translation>
    </message>
    <message>
        <source>The observatory&apos;s title</source>
        <extracomment>What the title picture is; its name, Orvel-Dax, is a name and stays.</extracomment>
        <translation>Der Name der Sternwarte</translation>
    </message>
    <message>
        <source>Great Job!</source>
        <extracomment>The banner after a find, its first line: the words on it (context Pictures).</extracomment>
        <translation>Gut gemacht!</translation>
    </message>
    <message>
        <source>You Found It!</source>
        <extracomment>The banner&apos;s second line: the words on it (context Pictures).</extracomment>
        <translation>Du hast sie gefunden!</translation>
    </message>
    <message>
        <source>Straight up</source>
        <extracomment>Where the galaxy lies from the scope; it begins a sentence.</extracomment>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Up and to the right</source>
        <extracomment>Where the galaxy lies from the scope; it begins a sentence.</extracomment>
        <translation>Nach rechts oben</translation>
    </message>
    <message>
        <source>To the right</source>
        <extracomment>Where the galaxy lies from the scope; it begins a sentence.</extracomment>
        <translation>Nach rechts</translation>
    </message>
    <message>
        <source>Down and to the right</source>
        <extracomment>Where the galaxy lies from the scope; it begins a sentence.</extracomment>
        <translation>Nach rechts unten</translation>
    </message>
    <message>
        <source>Straight down</source>
        <extracomment>Where the galaxy lies from the scope; it begins a sentence.</extracomment>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Down and to the left</source>
        <extracomment>Where the galaxy lies from the scope; it begins a sentence.</extracomment>
        <translation>Nach links unten</translation>
    </message>
    <message>
        <source>To the left</source>
        <extracomment>Where the galaxy lies from the scope; it begins a sentence.</extracomment>
        <translation>Nach links</translation>
    </message>
    <message>
        <source>Up and to the left</source>
        <extracomment>Where the galaxy lies from the scope; it begins a sentence.</extracomment>
        <translation>Nach links oben</translation>
    </message>
    <message>
        <source>Found</source>
        <extracomment>The compass once the scope is on the galaxy; the find&apos;s sentence begins with it and an exclamation mark (&quot;Found! Guess 4, ...&quot;).</extracomment>
        <translation>Gefunden</translation>
    </message>
    <message>
        <source>the galaxy</source>
        <extracomment>Sky view 0, its name: after a colon, in lower case (&quot;row 15: the galaxy.&quot;).</extracomment>
        <translation>die Galaxie</translation>
    </message>
    <message>
        <source>A tilted spiral with pink-violet arms</source>
        <extracomment>Sky view 0: what it shows.</extracomment>
        <translation>Eine schräge Spirale mit rosavioletten Armen</translation>
    </message>
    <message>
        <source>empty sky</source>
        <extracomment>Sky view 1, its name: after a colon, in lower case (&quot;row 15: the galaxy.&quot;).</extracomment>
        <translation>leerer Himmel</translation>
    </message>
    <message>
        <source>Not a single star</source>
        <extracomment>Sky view 1: what it shows.</extracomment>
        <translation>Kein einziger Stern</translation>
    </message>
    <message>
        <source>a sun</source>
        <extracomment>Sky view 2, its name: after a colon, in lower case (&quot;row 15: the galaxy.&quot;).</extracomment>
        <translation>eine Sonne</translation>
    </message>
    <message>
        <source>A large pale-yellow sun</source>
        <extracomment>Sky view 2: what it shows.</extracomment>
        <translation>Eine große blassgelbe Sonne</translation>
    </message>
    <message>
        <source>meteors</source>
        <extracomment>Sky view 3, its name: after a colon, in lower case (&quot;row 15: the galaxy.&quot;).</extracomment>
        <translation>Meteore</translation>
    </message>
    <message>
        <source>Meteors streaking down to the right</source>
        <extracomment>Sky view 3: what it shows.</extracomment>
        <translation>Meteore, die nach rechts unten sausen</translation>
    </message>
    <message>
        <source>a ringed planet</source>
        <extracomment>Sky view 4, its name: after a colon, in lower case (&quot;row 15: the galaxy.&quot;).</extracomment>
        <translation>ein Ringplanet</translation>
    </message>
    <message>
        <source>A yellow-orange planet with a dark ring</source>
        <extracomment>Sky view 4: what it shows.</extracomment>
        <translation>Ein gelboranger Planet mit einem dunklen Ring</translation>
    </message>
    <message>
        <source>dust</source>
        <extracomment>Sky view 5, its name: after a colon, in lower case (&quot;row 15: the galaxy.&quot;).</extracomment>
        <translation>Staub</translation>
    </message>
    <message>
        <source>Six brown patches of dust</source>
        <extracomment>Sky view 5: what it shows.</extracomment>
        <translation>Sechs braune Staubflecken</translation>
    </message>
    <message>
        <source>a star cluster</source>
        <extracomment>Sky view 6, its name: after a colon, in lower case (&quot;row 15: the galaxy.&quot;).</extracomment>
        <translation>ein Sternhaufen</translation>
    </message>
    <message>
        <source>A loose cluster of small stars</source>
        <extracomment>Sky view 6: what it shows.</extracomment>
        <translation>Ein lockerer Haufen kleiner Sterne</translation>
    </message>
    <message>
        <source>a comet</source>
        <extracomment>Sky view 7, its name: after a colon, in lower case (&quot;row 15: the galaxy.&quot;).</extracomment>
        <translation>ein Komet</translation>
    </message>
    <message>
        <source>A yellow comet-like body with a curling tail</source>
        <extracomment>Sky view 7: what it shows.</extracomment>
        <translation>Ein gelber Körper wie ein Komet, mit geringeltem Schweif</translation>
    </message>
    <message>
        <source>a glowing star</source>
        <extracomment>Sky view 8, its name: after a colon, in lower case (&quot;row 15: the galaxy.&quot;).</extracomment>
        <translation>ein leuchtender Stern</translation>
    </message>
    <message>
        <source>A glowing star with a disc seen edge-on and an orbit</source>
        <extracomment>Sky view 8: what it shows.</extracomment>
        <translation>Ein leuchtender Stern mit einer Scheibe, von der Kante gesehen, und einer Umlaufbahn</translation>
    </message>
    <message>
        <source>a beaming sphere</source>
        <extracomment>Sky view 9, its name: after a colon, in lower case (&quot;row 15: the galaxy.&quot;).</extracomment>
        <translation>eine strahlende Kugel</translation>
    </message>
    <message>
        <source>A grey-violet sphere firing a green beam from its dish</source>
        <extracomment>Sky view 9: what it shows.</extracomment>
        <translation>Eine grauviolette Kugel, die aus ihrer Schüssel einen grünen Strahl schießt</translation>
    </message>
    <message>
        <source>two red discs</source>
        <extracomment>Sky view 10, its name: after a colon, in lower case (&quot;row 15: the galaxy.&quot;).</extracomment>
        <translation>zwei rote Scheiben</translation>
    </message>
    <message>
        <source>Two dark red discs among a few stars</source>
        <extracomment>Sky view 10: what it shows.</extracomment>
        <translation>Zwei dunkelrote Scheiben zwischen ein paar Sternen</translation>
    </message>
    <message>
        <source>dense stars</source>
        <extracomment>Sky view 11, its name: after a colon, in lower case (&quot;row 15: the galaxy.&quot;).</extracomment>
        <translation>dichte Sterne</translation>
    </message>
    <message>
        <source>A dense scatter of small stars</source>
        <extracomment>Sky view 11: what it shows.</extracomment>
        <translation>Dicht verstreute kleine Sterne</translation>
    </message>
    <message>
        <source>crowded stars</source>
        <extracomment>Sky view 12, its name: after a colon, in lower case (&quot;row 15: the galaxy.&quot;).</extracomment>
        <translation>gedrängte Sterne</translation>
    </message>
    <message>
        <source>Stars crowded toward the upper left</source>
        <extracomment>Sky view 12: what it shows.</extracomment>
        <translation>Sterne, die sich nach links oben drängen</translation>
    </message>
    <message>
        <source>a bright star</source>
        <extracomment>Sky view 13, its name: after a colon, in lower case (&quot;row 15: the galaxy.&quot;).</extracomment>
        <translation>ein heller Stern</translation>
    </message>
    <message>
        <source>Small stars and one brighter star at the upper right</source>
        <extracomment>Sky view 13: what it shows.</extracomment>
        <translation>Kleine Sterne und ein hellerer Stern rechts oben</translation>
    </message>
    <message>
        <source>a small cluster</source>
        <extracomment>Sky view 14, its name: after a colon, in lower case (&quot;row 15: the galaxy.&quot;).</extracomment>
        <translation>ein kleiner Haufen</translation>
    </message>
    <message>
        <source>A small cluster with three bright stars near it</source>
        <extracomment>Sky view 14: what it shows.</extracomment>
        <translation>Ein kleiner Sternhaufen mit drei hellen Sternen daneben</translation>
    </message>
    <message>
        <source>few stars</source>
        <extracomment>Sky view 15, its name: after a colon, in lower case (&quot;row 15: the galaxy.&quot;).</extracomment>
        <translation>wenige Sterne</translation>
    </message>
    <message>
        <source>A few small stars</source>
        <extracomment>Sky view 15: what it shows.</extracomment>
        <translation>Ein paar kleine Sterne</translation>
    </message>
    <message>
        <source>very few stars</source>
        <extracomment>Sky view 16, its name: after a colon, in lower case (&quot;row 15: the galaxy.&quot;).</extracomment>
        <translation>sehr wenige Sterne</translation>
    </message>
    <message>
        <source>Very few stars</source>
        <extracomment>Sky view 16: what it shows.</extracomment>
        <translation>Sehr wenige Sterne</translation>
    </message>
    <message>
        <source>seven bright stars</source>
        <extracomment>Sky view 17, its name: after a colon, in lower case (&quot;row 15: the galaxy.&quot;).</extracomment>
        <translation>sieben helle Sterne</translation>
    </message>
    <message>
        <source>Stars, seven of them large and bright</source>
        <extracomment>Sky view 17: what it shows.</extracomment>
        <translation>Sterne, sieben davon groß und hell</translation>
    </message>
    <message>
        <source>small stars</source>
        <extracomment>Sky view 18, its name: after a colon, in lower case (&quot;row 15: the galaxy.&quot;).</extracomment>
        <translation>kleine Sterne</translation>
    </message>
    <message>
        <source>An even scatter of small stars</source>
        <extracomment>Sky view 18: what it shows.</extracomment>
        <translation>Gleichmäßig verstreute kleine Sterne</translation>
    </message>
    <message>
        <source>many stars</source>
        <extracomment>Sky view 19, its name: after a colon, in lower case (&quot;row 15: the galaxy.&quot;).</extracomment>
        <translation>viele Sterne</translation>
    </message>
    <message>
        <source>An even scatter of many small stars</source>
        <extracomment>Sky view 19: what it shows.</extracomment>
        <translation>Viele gleichmäßig verstreute kleine Sterne</translation>
    </message>
    <message>
        <source>Comet</source>
        <extracomment>One of the comets of the shower after a find.</extracomment>
        <translation>Komet</translation>
    </message>
    <message>
        <source>Galaxy compass</source>
        <extracomment>The compass&apos;s description, heard after the compass&apos;s name (where the galaxy lies).</extracomment>
        <translation>Galaxie-Kompass</translation>
    </message>
</context>
<context>
    <name>Message box</name>
    <message>
        <source>OK</source>
        <extracomment>The button that closes a message box.</extracomment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Narration</name>
    <message>
        <source>Column %1 became %2.</source>
        <extracomment>A box the warning changed: what the player typed (%1), then what the box holds now (%2).</extracomment>
        <translation>Spalte %1 wurde zu %2.</translation>
    </message>
    <message>
        <source>Column was empty and became %1.</source>
        <extracomment>The same for a box left empty, now holding %1.</extracomment>
        <translation>Spalte war leer und wurde zu %1.</translation>
    </message>
    <message>
        <source>Row %1 became %2.</source>
        <extracomment>As for the column: typed (%1), now (%2).</extracomment>
        <translation>Zeile %1 wurde zu %2.</translation>
    </message>
    <message>
        <source>Row was empty and became %1.</source>
        <extracomment>As for the column: left empty, now %1.</extracomment>
        <translation>Zeile war leer und wurde zu %1.</translation>
    </message>
    <message>
        <source>%1! Guess %2, column %3 row %4: %5. Play again is next: press Tab.</source>
        <extracomment>Said when the scope has found the galaxy, and held by the status bar: %1 is the compass&apos;s word for a find (&quot;Found&quot;), %2 the guess&apos;s number (the 4th guess), %3 and %4 the cell&apos;s column and row, %5 the sky view&apos;s name (&quot;the galaxy&quot;). Play again is the button&apos;s name; Tab is the key.</extracomment>
        <translation>%1! Versuch %2, Spalte %3 Zeile %4: %5. Als Nächstes kommt Nochmal spielen: drücke Tab.</translation>
    </message>
    <message>
        <source>%1. Guess %2, column %3 row %4: %5.</source>
        <extracomment>Said when the scope arrives, and held by the status bar: %1 is where the galaxy lies (&quot;Down and to the left&quot;), %2 the guess&apos;s number (the 4th guess), %3 and %4 the cell&apos;s column and row, %5 what the scope shows there (&quot;a glowing star&quot;). Where the galaxy lies comes first: the player&apos;s next move depends on it.</extracomment>
        <translation>%1. Versuch %2, Spalte %3 Zeile %4: %5.</translation>
    </message>
    <message numerus="yes">
        <source>New game. Guesses: %n. Column holds %1 and Row holds %2: press Control+A, then type a number from 1 to 50.</source>
        <extracomment>Said at the start and after Play again: %n is the number of guesses so far, %1 and %2 what the Column and Row boxes hold (1 and 1). Control+A is the key that selects a box&apos;s text, so that the number typed next replaces it.</extracomment>
        <translation>
            <numerusform>Neues Spiel. Versuche: %n. Spalte enthält %1 und Zeile enthält %2: drücke Strg+A und tippe dann eine Zahl von 1 bis 50.</numerusform>
            <numerusform>Neues Spiel. Versuche: %n. Spalte enthält %1 und Zeile enthält %2: drücke Strg+A und tippe dann eine Zahl von 1 bis 50.</numerusform>
        </translation>
    </message>
    <message>
        <source>Guess %1: the scope is on its way.</source>
        <extracomment>Held by the status bar while the scope travels; %1 is the guess&apos;s number (the 4th guess).</extracomment>
        <translation>Versuch %1: Das Fernrohr ist unterwegs.</translation>
    </message>
    <message>
        <source>%1. No guesses yet; the scope is at column %2 row %3.</source>
        <extracomment>Held by the status bar before the first guess: %1 is where the galaxy lies (&quot;Down and to the left&quot;), %2 and %3 the scope&apos;s column and row.</extracomment>
        <translation>%1. Noch keine Versuche; das Fernrohr steht bei Spalte %2 Zeile %3.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Go</source>
        <extracomment>The face of the small square Go button that sends the scope to the typed column and row. Room for two or three letters (22 pixels wide, in bold letters 15 pixels high); a longer word is drawn smaller.</extracomment>
        <translation>Los</translation>
    </message>
    <message>
        <source>Play
Again</source>
        <extracomment>The Play Again button shown after a find, in big round letters: one line, or two lines split by a line break, each line up to about ten letters.</extracomment>
        <translation>Nochmal
spielen</translation>
    </message>
    <message>
        <source>Great Job!</source>
        <extracomment>The cheer on the banner shown after a find, in a brush script on a line rising to the right. Up to about twelve letters; a longer one is drawn smaller.</extracomment>
        <translation>Gut gemacht!</translation>
    </message>
    <message>
        <source>You Found It!</source>
        <extracomment>The line below the cheer on the banner, at its right, in plain bold letters. Up to about sixteen letters; a longer one is drawn smaller.</extracomment>
        <translation>Du hast sie gefunden!</translation>
    </message>
    <message>
        <source>SEEKING. .</source>
        <extracomment>The caption of the scope panel while the scope searches: one word in tiny pixel capitals followed by two dots. The pixel capitals are A-Z and А-Я without Ё and Й, so no accents; at most eight letters, fewer with wide ones such as M, W, Ж or Ш.</extracomment>
        <translation>SUCHE. .</translation>
    </message>
</context>
<context>
    <name>Run-time error</name>
    <message>
        <source>Run-time error &apos;%1&apos;:

%2</source>
        <extracomment>The box that reports an error in the program before it ends: the error&apos;s number, then its description (e.g. &quot;Overflow&quot;) below it.</extracomment>
        <translation>Laufzeitfehler &apos;%1&apos;:

%2</translation>
    </message>
    <message>
        <source>Overflow</source>
        <extracomment>An error&apos;s description, under its number in the box that reports it: a number grew too large for where the program keeps it.</extracomment>
        <translation>Überlauf</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <extracomment>An error&apos;s description, under its number in the box that reports it: the program asked for a member of a list that the list does not have.</extracomment>
        <translation>Index außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <extracomment>An error&apos;s description, under its number in the box that reports it.</extracomment>
        <translation>Division durch null</translation>
    </message>
</context>
<context>
    <name>Start-up</name>
    <message>
        <source>%1 unset</source>
        <extracomment>In the lines below: a setting that is not set at all, as in &quot;DISPLAY unset&quot;; %1 is the setting&apos;s name.</extracomment>
        <translation>%1 nicht gesetzt</translation>
    </message>
    <message>
        <source>vantorix: no display could be opened (%1, %2); start it from a desktop session, or set DISPLAY or WAYLAND_DISPLAY to a running X11 or Wayland display</source>
        <extracomment>One line on the terminal when the game is started where no display answers: %1 and %2 say what DISPLAY and WAYLAND_DISPLAY are set to (&quot;DISPLAY unset&quot;, &quot;WAYLAND_DISPLAY=wayland-0&quot;). DISPLAY, WAYLAND_DISPLAY, X11 and Wayland are names; &quot;vantorix:&quot; stays.</extracomment>
        <translation>vantorix: Es konnte keine Anzeige geöffnet werden (%1, %2); starte das Spiel aus einer Desktop-Sitzung oder setze DISPLAY oder WAYLAND_DISPLAY auf eine laufende X11- oder Wayland-Anzeige</translation>
    </message>
    <message>
        <source>vantorix: Qt could not start its platform plugin (%1); check the plugin asked for against those Qt lists above, and that the libraries it needs are installed (QT_DEBUG_PLUGINS=1 names a missing one)</source>
        <extracomment>One line on the terminal, under Qt&apos;s own account (in English) of why its platform plugin did not start: %1 says which plugin was asked for (&quot;QT_QPA_PLATFORM=xcb&quot;). QT_DEBUG_PLUGINS=1 is a setting; &quot;vantorix:&quot; stays.</extracomment>
        <translation>vantorix: Qt konnte sein Plattform-Plugin nicht starten (%1); vergleiche das angeforderte Plugin mit denen, die Qt oben aufzählt, und prüfe, ob die Bibliotheken installiert sind, die es braucht (QT_DEBUG_PLUGINS=1 nennt eine fehlende)</translation>
    </message>
</context>
<context>
    <name>Vantorix</name>
    <message>
        <source>The numers must be between 1 and 50</source>
        <extracomment>The warning box after a guess with a number outside 1 to 50; the boxes then hold the nearest of the two. (&quot;numers&quot; is a typo the English keeps; it means &quot;numbers&quot;.) One line in a message box.</extracomment>
        <translation>Die Zahlen müssen zwischen 1 und 50 liegen</translation>
    </message>
    <message>
        <source>          Welcome, young Astronomy Student. It is predicted that an unknown galaxy lies somewhere around this quadrant in the sky. Using our new state of the art galaxy compass and the new D3-85 Rozar-Azedu, plug in different quadrants to try and find the Galaxy! Use the Compass as your guide; it is very advanced! Happy Hunting!</source>
        <extracomment>The welcome at the window&apos;s left, in the window&apos;s small plain font: a box 257 pixels wide and 105 high, about eight lines of 45 letters. The ten spaces at the start indent its first line; keep them. D3-85 Rozar-Azedu is the name of the scope and stays; the English &quot;quadrant&quot; means a cell of the sky&apos;s grid. Where a translation cannot fit, the window description can give this label a smaller font in that language only (see TRANSLATING.md).</extracomment>
        <translation>          Willkommen, junge Sternforscherin, junger Sternforscher! Man vermutet, dass irgendwo in diesem Himmelsabschnitt eine unbekannte Galaxie liegt. Mit unserem hochmodernen Galaxie-Kompass und dem neuen D3-85 Rozar-Azedu probierst du verschiedene Felder aus, bis du die Galaxie findest! Der Kompass zeigt dir den Weg – er ist sehr fortschrittlich! Viel Spaß bei der Jagd!</translation>
    </message>
    <message>
        <source>Guesses:</source>
        <extracomment>The caption before the guess counter at the bottom left, in a brush script 24 pixels high: at most 97 pixels wide, about nine letters.</extracomment>
        <translation>Versuche:</translation>
    </message>
    <message>
        <source>Galaxy Compass</source>
        <extracomment>The caption above the compass at the top right, in the window&apos;s small plain font: one line of at most 81 pixels, about fifteen letters.</extracomment>
        <translation>Galaxie-Kompass</translation>
    </message>
    <message>
        <source>Vantorix By Quillaby</source>
        <extracomment>The window&apos;s title. Vantorix and Quillaby are names.</extracomment>
        <translation>Vantorix von Quillaby</translation>
    </message>
</context>
</TS>
