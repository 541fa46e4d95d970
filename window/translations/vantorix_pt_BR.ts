<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<extra-po-header-language_team>The Vantorix developers &lt;developers@vantorix.org&gt;</extra-po-header-language_team>
<extra-po-header-last_translator>The Vantorix developers &lt;developers@vantorix.org&gt;</extra-po-header-last_translator>
<context>
    <name>Accessibility</name>
    <message>
        <source>Column</source>
        <extracomment>The box for the guess&apos;s column.</extracomment>
        <translation>Coluna</translation>
    </message>
    <message>
        <source>1 to 50</source>
        <extracomment>The help of the Column and Row boxes: the numbers they take.</extracomment>
        <translation>De 1 a 50</translation>
    </message>
    <message>
        <source>Row</source>
        <extracomment>The box for the guess&apos;s row.</extracomment>
        <translation>Linha</translation>
    </message>
    <message>
        <source>Go</source>
        <extracomment>The Go button: the word on it (context Pictures).</extracomment>
        <translation>Ir</translation>
    </message>
    <message>
        <source>Send the scope to the typed column and row</source>
        <extracomment>The Go button&apos;s help.</extracomment>
        <translation>Envia o telescópio para a coluna e a linha digitadas</translation>
    </message>
    <message>
        <source>Play again</source>
        <extracomment>The Play Again button after a find: the words on it (context Pictures), on one line.</extracomment>
        <translation>Jogar de novo</translation>
    </message>
    <message>
        <source>Hide a new galaxy and start a new game</source>
        <extracomment>The Play Again button&apos;s help.</extracomment>
        <translation>Esconde uma nova galáxia e começa uma nova partida</translation>
    </message>
    <message>
        <source>Guesses in this game</source>
        <extracomment>What the guess counter is, heard after its number.</extracomment>
        <translation>Palpites nesta partida</translation>
    </message>
    <message>
        <source>Night sky</source>
        <extracomment>The sky picture the scope moves over.</extracomment>
        <translation>Céu noturno</translation>
    </message>
    <message>
        <source>The search field, 50 columns by 50 rows</source>
        <extracomment>What the night sky is.</extracomment>
        <translation>A área de busca, 50 colunas por 50 linhas</translation>
    </message>
    <message>
        <source>Scope</source>
        <extracomment>The scope&apos;s panel, shown while the scope travels.</extracomment>
        <translation>Telescópio</translation>
    </message>
    <message>
        <source>The scope, on its way</source>
        <extracomment>What the scope&apos;s panel shows while it travels.</extracomment>
        <translation>O telescópio, a caminho</translation>
    </message>
    <message>
        <source>Crosshair</source>
        <extracomment>The two bands that cross at the scope.</extracomment>
        <translation>Mira</translation>
    </message>
    <message>
        <source>The observatory&apos;s title</source>
        <extracomment>What the title picture is; its name, Orvel-Dax, is a name and stays.</extracomment>
        <translation>O nome do observatório</translation>
    </message>
    <message>
        <source>Great Job!</source>
        <extracomment>The banner after a find, its first line: the words on it (context Pictures).</extracomment>
        <translation>Muito bem!</translation>
    </message>
    <message>
        <source>You Found It!</source>
        <extracomment>The banner&apos;s second line: the words on it (context Pictures).</extracomment>
        <translation>Você encontrou!</translation>
    </message>
    <message>
        <source>Straight up</source>
        <extracomment>Where the galaxy lies from the scope; it begins a sentence.</extracomment>
        <translation>Para cima</translation>
    </message>
    <message>
        <source>Up and to the right</source>
        <extracomment>Where the galaxy lies from the scope; it begins a sentence.</extracomment>
        <translation>Para cima e à direita</translation>
    </message>
    <message>
        <source>To the right</source>
        <extracomment>Where the galaxy lies from the scope; it begins a sentence.</extracomment>
        <translation>Para a direita</translation>
    </message>
    <message>
        <source>Down and to the right</source>
        <extracomment>Where the galaxy lies from the scope; it begins a sentence.</extracomment>
        <translation>Para baixo e à direita</translation>
    </message>
    <message>
        <source>Straight down</source>
        <extracomment>Where the galaxy lies from the scope; it begins a sentence.</extracomment>
        <translation>Para baixo</translation>
    </message>
    <message>
        <source>Down and to the left</source>
        <extracomment>Where the galaxy lies from the scope; it begins a sentence.</extracomment>
        <translation>Para baixo e à esquerda</translation>
    </message>
    <message>
        <source>To the left</source>
        <extracomment>Where the galaxy lies from the scope; it begins a sentence.</extracomment>
        <translation>Para a esquerda</translation>
    </message>
    <message>
        <source>Up and to the left</source>
        <extracomment>Where the galaxy lies from the scope; it begins a sentence.</extracomment>
        <translation>Para cima e à esquerda</translation>
    </message>
    <message>
        <source>Found</source>
        <extracomment>The compass once the scope is on the galaxy; the find&apos;s sentence begins with it and an exclamation mark (&quot;Found! Guess 4, ...&quot;).</extracomment>
        <translation>Encontrada</translation>
    </message>
    <message>
        <source>the galaxy</source>
        <extracomment>Sky view 0, its name: after a colon, in lower case (&quot;row 15: the galaxy.&quot;).</extracomment>
        <translation>a galáxia</translation>
    </message>
    <message>
        <source>A tilted spiral with pink-violet arms</source>
        <extracomment>Sky view 0: what it shows.</extracomment>
        <translation>Uma espiral inclinada com braços rosa-violeta</translation>
    </message>
    <message>
        <source>empty sky</source>
        <extracomment>Sky view 1, its name: after a colon, in lower case (&quot;row 15: the galaxy.&quot;).</extracomment>
        <translation>céu vazio</translation>
    </message>
    <message>
        <source>Not a single star</source>
        <extracomment>Sky view 1: what it shows.</extracomment>
        <translation>Nenhuma estrela</translation>
    </message>
    <message>
        <source>a sun</source>
        <extracomment>Sky view 2, its name: after a colon, in lower case (&quot;row 15: the galaxy.&quot;).</extracomment>
        <translation>um sol</translation>
    </message>
    <message>
        <source>A large pale-yellow sun</source>
        <extracomment>Sky view 2: what it shows.</extracomment>
        <translation>Um sol grande amarelo-claro</translation>
    </message>
    <message>
        <source>meteors</source>
        <extracomment>Sky view 3, its name: after a colon, in lower case (&quot;row 15: the galaxy.&quot;).</extracomment>
        <translation>meteoros</translation>
    </message>
    <message>
        <source>Meteors streaking down to the right</source>
        <extracomment>Sky view 3: what it shows.</extracomment>
        <translation>Meteoros riscando o céu para baixo e à direita</translation>
    </message>
    <message>
        <source>a ringed planet</source>
        <extracomment>Sky view 4, its name: after a colon, in lower case (&quot;row 15: the galaxy.&quot;).</extracomment>
        <translation>um planeta com anel</translation>
    </message>
    <message>
        <source>A yellow-orange planet with a dark ring</source>
        <extracomment>Sky view 4: what it shows.</extracomment>
        <translation>Um planeta amarelo-alaranjado com um anel escuro</translation>
    </message>
    <message>
        <source>dust</source>
        <extracomment>Sky view 5, its name: after a colon, in lower case (&quot;row 15: the galaxy.&quot;).</extracomment>
        <translation>poeira</translation>
    </message>
    <message>
        <source>Six brown patches of dust</source>
        <extracomment>Sky view 5: what it shows.</extracomment>
        <translation>Seis manchas marrons de poeira</translation>
    </message>
    <message>
        <source>a star cluster</source>
        <extracomment>Sky view 6, its name: after a colon, in lower case (&quot;row 15: the galaxy.&quot;).</extracomment>
        <translation>um aglomerado de estrelas</translation>
    </message>
    <message>
        <source>A loose cluster of small stars</source>
        <extracomment>Sky view 6: what it shows.</extracomment>
        <translation>Um aglomerado espalhado de estrelas pequenas</translation>
    </message>
    <message>
        <source>a comet</source>
        <extracomment>Sky view 7, its name: after a colon, in lower case (&quot;row 15: the galaxy.&quot;).</extracomment>
        <translation>um cometa</translation>
    </message>
    <message>
        <source>A yellow comet-like body with a curling tail</source>
        <extracomment>Sky view 7: what it shows.</extracomment>
        <translation>Um corpo amarelo parecido com um cometa, de cauda enrolada</translation>
    </message>
    <message>
        <source>a glowing star</source>
        <extracomment>Sky view 8, its name: after a colon, in lower case (&quot;row 15: the galaxy.&quot;).</extracomment>
        <translation>uma estrela reluzente</translation>
    </message>
    <message>
        <source>A glowing star with a disc seen edge-on and an orbit</source>
        <extracomment>Sky view 8: what it shows.</extracomment>
        <translation>Uma estrela reluzente com um disco visto de lado e uma órbita</translation>
    </message>
    <message>
        <source>a beaming sphere</source>
        <extracomment>Sky view 9, its name: after a colon, in lower case (&quot;row 15: the galaxy.&quot;).</extracomment>
        <translation>uma esfera com raio</translation>
    </message>
    <message>
        <source>A grey-violet sphere firing a green beam from its dish</source>
        <extracomment>Sky view 9: what it shows.</extracomment>
        <translation>Uma esfera cinza-violeta disparando um raio verde da sua antena</translation>
    </message>
    <message>
        <source>two red discs</source>
        <extracomment>Sky view 10, its name: after a colon, in lower case (&quot;row 15: the galaxy.&quot;).</extracomment>
        <translation>dois discos vermelhos</translation>
    </message>
    <message>
        <source>Two dark red discs among a few stars</source>
        <extracomment>Sky view 10: what it shows.</extracomment>
        <translation>Dois discos vermelho-escuros entre algumas estrelas</translation>
    </message>
    <message>
        <source>dense stars</source>
        <extracomment>Sky view 11, its name: after a colon, in lower case (&quot;row 15: the galaxy.&quot;).</extracomment>
        <translation>estrelas densas</translation>
    </message>
    <message>
        <source>A dense scatter of small stars</source>
        <extracomment>Sky view 11: what it shows.</extracomment>
        <translation>Muitas estrelas pequenas bem juntinhas</translation>
    </message>
    <message>
        <source>crowded stars</source>
        <extracomment>Sky view 12, its name: after a colon, in lower case (&quot;row 15: the galaxy.&quot;).</extracomment>
        <translation>estrelas amontoadas</translation>
    </message>
    <message>
        <source>Stars crowded toward the upper left</source>
        <extracomment>Sky view 12: what it shows.</extracomment>
        <translation>Estrelas amontoadas no alto, à esquerda</translation>
    </message>
    <message>
        <source>a bright star</source>
        <extracomment>Sky view 13, its name: after a colon, in lower case (&quot;row 15: the galaxy.&quot;).</extracomment>
        <translation>uma estrela brilhante</translation>
    </message>
    <message>
        <source>Small stars and one brighter star at the upper right</source>
        <extracomment>Sky view 13: what it shows.</extracomment>
        <translation>Estrelas pequenas e uma estrela mais brilhante no alto, à direita</translation>
    </message>
    <message>
        <source>a small cluster</source>
        <extracomment>Sky view 14, its name: after a colon, in lower case (&quot;row 15: the galaxy.&quot;).</extracomment>
        <translation>um pequeno aglomerado</translation>
    </message>
    <message>
        <source>A small cluster with three bright stars near it</source>
        <extracomment>Sky view 14: what it shows.</extracomment>
        <translation>Um pequeno aglomerado com três estrelas brilhantes por perto</translation>
    </message>
    <message>
        <source>few stars</source>
        <extracomment>Sky view 15, its name: after a colon, in lower case (&quot;row 15: the galaxy.&quot;).</extracomment>
        <translation>poucas estrelas</translation>
    </message>
    <message>
        <source>A few small stars</source>
        <extracomment>Sky view 15: what it shows.</extracomment>
        <translation>Algumas estrelas pequenas</translation>
    </message>
    <message>
        <source>very few stars</source>
        <extracomment>Sky view 16, its name: after a colon, in lower case (&quot;row 15: the galaxy.&quot;).</extracomment>
        <translation>pouquíssimas estrelas</translation>
    </message>
    <message>
        <source>Very few stars</source>
        <extracomment>Sky view 16: what it shows.</extracomment>
        <translation>Pouquíssimas estrelas</translation>
    </message>
    <message>
        <source>seven bright stars</source>
        <extracomment>Sky view 17, its name: after a colon, in lower case (&quot;row 15: the galaxy.&quot;).</extracomment>
        <translation>sete estrelas brilhantes</translation>
    </message>
    <message>
        <source>Stars, seven of them large and bright</source>
        <extracomment>Sky view 17: what it shows.</extracomment>
        <translation>Estrelas, sete delas grandes e brilhantes</translation>
    </message>
    <message>
        <source>small stars</source>
        <extracomment>Sky view 18, its name: after a colon, in lower case (&quot;row 15: the galaxy.&quot;).</extracomment>
        <translation>estrelas pequenas</translation>
    </message>
    <message>
        <source>An even scatter of small stars</source>
        <extracomment>Sky view 18: what it shows.</extracomment>
        <translation>Estrelas pequenas espalhadas por igual</translation>
    </message>
    <message>
        <source>many stars</source>
        <extracomment>Sky view 19, its name: after a colon, in lower case (&quot;row 15: the galaxy.&quot;).</extracomment>
        <translation>muitas estrelas</translation>
    </message>
    <message>
        <source>An even scatter of many small stars</source>
        <extracomment>Sky view 19: what it shows.</extracomment>
        <translation>Muitas estrelas pequenas espalhadas por igual</translation>
    </message>
    <message>
        <source>Comet</source>
        <extracomment>One of the comets of the shower after a find.</extracomment>
        <translation>Cometa</translation>
    </message>
    <message>
        <source>Galaxy compass</source>
        <extracomment>The compass&apos;s description, heard after the compass&apos;s name (where the galaxy lies).</extracomment>
        <translation>Bússola galáctica</translation>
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
        <translation>Coluna %1 virou %2.</translation>
    </message>
    <message>
        <source>Column was empty and became %1.</source>
        <extracomment>The same for a box left empty, now holding %1.</extracomment>
        <translation>Coluna vazia virou %1.</translation>
    </message>
    <message>
        <source>Row %1 became %2.</source>
        <extracomment>As for the column: typed (%1), now (%2).</extracomment>
        <translation>Linha %1 virou %2.</translation>
    </message>
    <message>
        <source>Row was empty and became %1.</source>
        <extracomment>As for the column: left empty, now %1.</extracomment>
        <translation>Linha vazia virou %1.</translation>
    </message>
    <message>
        <source>%1! Guess %2, column %3 row %4: %5. Play again is next: press Tab.</source>
        <extracomment>Said when the scope has found the galaxy, and held by the status bar: %1 is the compass&apos;s word for a find (&quot;Found&quot;), %2 the guess&apos;s number (the 4th guess), %3 and %4 the cell&apos;s column and row, %5 the sky view&apos;s name (&quot;the galaxy&quot;). Play again is the button&apos;s name; Tab is the key.</extracomment>
        <translation>%1! Palpite %2, coluna %3 linha %4: %5. O próximo é Jogar de novo: aperte Tab.</translation>
    </message>
    <message>
        <source>%1. Guess %2, column %3 row %4: %5.</source>
        <extracomment>Said when the scope arrives, and held by the status bar: %1 is where the galaxy lies (&quot;Down and to the left&quot;), %2 the guess&apos;s number (the 4th guess), %3 and %4 the cell&apos;s column and row, %5 what the scope shows there (&quot;a glowing star&quot;). Where the galaxy lies comes first: the player&apos;s next move depends on it.</extracomment>
        <translation>%1. Palpite %2, coluna %3 linha %4: %5.</translation>
    </message>
    <message numerus="yes">
        <source>New game. Guesses: %n. Column holds %1 and Row holds %2: press Control+A, then type a number from 1 to 50.</source>
        <extracomment>Said at the start and after Play again: %n is the number of guesses so far, %1 and %2 what the Column and Row boxes hold (1 and 1). Control+A is the key that selects a box&apos;s text, so that the number typed next replaces it.</extracomment>
        <translation>
            <numerusform>Nova partida. Palpites: %n. Coluna tem %1 e Linha tem %2: aperte Ctrl+A e depois digite um número de 1 a 50.</numerusform>
            <numerusform>Nova partida. Palpites: %n. Coluna tem %1 e Linha tem %2: aperte Ctrl+A e depois digite um número de 1 a 50.</numerusform>
        </translation>
    </message>
    <message>
        <source>Guess %1: the scope is on its way.</source>
        <extracomment>Held by the status bar while the scope travels; %1 is the guess&apos;s number (the 4th guess).</extracomment>
        <translation>Palpite %1: o telescópio está a caminho.</translation>
    </message>
    <message>
        <source>%1. No guesses yet; the scope is at column %2 row %3.</source>
        <extracomment>Held by the status bar before the first guess: %1 is where the galaxy lies (&quot;Down and to the left&quot;), %2 and %3 the scope&apos;s column and row.</extracomment>
        <translation>%1. Nenhum palpite ainda; o telescópio está na coluna %2 linha %3.</translation>
    </message>
</context>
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
        <translation>Jogar
de novo</translation>
    </message>
    <message>
        <source>Great Job!</source>
        <extracomment>The cheer on the banner shown after a find, in a brush script on a line rising to the right. Up to about twelve letters; a longer one is drawn smaller.</extracomment>
        <translation>Muito bem!</translation>
    </message>
    <message>
        <source>You Found It!</source>
        <extracomment>The line below the cheer on the banner, at its right, in plain bold letters. Up to about sixteen letters; a longer one is drawn smaller.</extracomment>
        <translation>Você encontrou!</translation>
    </message>
    <message>
        <source>SEEKING. .</source>
        <extracomment>The caption of the scope panel while the scope searches: one word in tiny pixel capitals followed by two dots. The pixel capitals are A-Z and А-Я without Ё and Й, so no accents; at most eight letters, fewer with wide ones such as M, W, Ж or Ш.</extracomment>
        <translation>BUSCANDO. .</translation>
    </message>
</context>
<context>
    <name>Run-time error</name>
    <message>
        <source>Run-time error &apos;%1&apos;:

%2</source>
        <extracomment>The box that reports an error in the program before it ends: the error&apos;s number, then its description (e.g. &quot;Overflow&quot;) below it.</extracomment>
        <translation>Erro em tempo de execução &apos;%1&apos;:

%2</translation>
    </message>
    <message>
        <source>Overflow</source>
        <extracomment>An error&apos;s description, under its number in the box that reports it: a number grew too large for where the program keeps it.</extracomment>
        <translation>Estouro</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <extracomment>An error&apos;s description, under its number in the box that reports it: the program asked for a member of a list that the list does not have.</extracomment>
        <translation>Índice fora do intervalo</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <extracomment>An error&apos;s description, under its number in the box that reports it.</extracomment>
        <translation>Divisão por zero</translation>
    </message>
</context>
<context>
    <name>Start-up</name>
    <message>
        <source>%1 unset</source>
        <extracomment>In the lines below: a setting that is not set at all, as in &quot;DISPLAY unset&quot;; %1 is the setting&apos;s name.</extracomment>
        <translation>%1 não definido</translation>
    </message>
    <message>
        <source>vantorix: no display could be opened (%1, %2); start it from a desktop session, or set DISPLAY or WAYLAND_DISPLAY to a running X11 or Wayland display</source>
        <extracomment>One line on the terminal when the game is started where no display answers: %1 and %2 say what DISPLAY and WAYLAND_DISPLAY are set to (&quot;DISPLAY unset&quot;, &quot;WAYLAND_DISPLAY=wayland-0&quot;). DISPLAY, WAYLAND_DISPLAY, X11 and Wayland are names; &quot;vantorix:&quot; stays.</extracomment>
        <translation>vantorix: não foi possível abrir nenhuma tela (%1, %2); abra o jogo a partir de uma sessão gráfica ou defina DISPLAY ou WAYLAND_DISPLAY como uma tela X11 ou Wayland em execução</translation>
    </message>
    <message>
        <source>vantorix: Qt could not start its platform plugin (%1); check the plugin asked for against those Qt lists above, and that the libraries it needs are installed (QT_DEBUG_PLUGINS=1 names a missing one)</source>
        <extracomment>One line on the terminal, under Qt&apos;s own account (in English) of why its platform plugin did not start: %1 says which plugin was asked for (&quot;QT_QPA_PLATFORM=xcb&quot;). QT_DEBUG_PLUGINS=1 is a setting; &quot;vantorix:&quot; stays.</extracomment>
        <translation>vantorix: o Qt não conseguiu iniciar o seu plugin de plataforma (%1); compare o plugin pedido com os que o Qt lista acima e verifique se as bibliotecas de que ele precisa estão instaladas (QT_DEBUG_PLUGINS=1 indica qual está faltando)</translation>
    </message>
</context>
<context>
    <name>Vantorix</name>
    <message>
        <source>The numers must be between 1 and 50</source>
        <extracomment>The warning box after a guess with a number outside 1 to 50; the boxes then hold the nearest of the two. (&quot;numers&quot; is a typo the English keeps; it means &quot;numbers&quot;.) One line in a message box.</extracomment>
        <translation>Os números devem estar entre 1 e 50</translation>
    </message>
    <message>
        <source>          Welcome, young Astronomy Student. It is predicted that an unknown galaxy lies somewhere around this quadrant in the sky. Using our new state of the art galaxy compass and the new D3-85 Rozar-Azedu, plug in different quadrants to try and find the Galaxy! Use the Compass as your guide; it is very advanced! Happy Hunting!</source>
        <extracomment>The welcome at the window&apos;s left, in the window&apos;s small plain font: a box 257 pixels wide and 105 high, about eight lines of 45 letters. The ten spaces at the start indent its first line; keep them. D3-85 Rozar-Azedu is the name of the scope and stays; the English &quot;quadrant&quot; means a cell of the sky&apos;s grid. Where a translation cannot fit, the window description can give this label a smaller font in that language only (see TRANSLATING.md).</extracomment>
        <translation>          Boas-vindas, jovem estudante de astronomia! Os cientistas acreditam que uma galáxia desconhecida esteja em algum lugar desta região do céu. Com a nossa nova bússola galáctica de última geração e o novo D3-85 Rozar-Azedu, experimente quadrados diferentes para encontrar a galáxia! Use a bússola como guia: ela é muito avançada! Boa caçada!</translation>
    </message>
    <message>
        <source>Guesses:</source>
        <extracomment>The caption before the guess counter at the bottom left, in a brush script 24 pixels high: at most 97 pixels wide, about nine letters.</extracomment>
        <translation>Palpites:</translation>
    </message>
    <message>
        <source>Galaxy Compass</source>
        <extracomment>The caption above the compass at the top right, in the window&apos;s small plain font: one line of at most 81 pixels, about fifteen letters.</extracomment>
        <translation>Bússola galáctica</translation>
    </message>
    <message>
        <source>Vantorix By Quillaby</source>
        <extracomment>The window&apos;s title. Vantorix and Quillaby are names.</extracomment>
        <translation>Vantorix por Quillaby</translation>
    </message>
</context>
</TS>
