<?xml version="1.0" encoding="utf-8"?>
<!--
SPDX-FileCopyrightText: 2026 The Vantorix developers
SPDX-License-Identifier: GPL-3.0-or-later
-->
<!-- A catalogue whose words are too long for the window's labels, on
     purpose: the fit test must fail on it (text_fits_test.cpp). -->
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Vantorix</name>
    <message>
        <source>Guesses:</source>
        <translation>Rateversuchsanzahl:</translation>
    </message>
    <message>
        <source>(  X  , Y )</source>
        <translation>(  Ä  , Ü )</translation>
    </message>
    <message>
        <source>Galaxy Compass</source>
        <translation>Galaxienkompass zum Wegweisen</translation>
    </message>
    <message>
        <source>          Welcome, young Astronomy Student. It is predicted that an unknown galaxy lies somewhere around this quadrant in the sky. Using our new state of the art galaxy compass and the new D3-85 Rozar-Azedu, plug in different quadrants to try and find the Galaxy! Use the Compass as your guide; it is very advanced! Happy Hunting!</source>
        <translation>          Willkommen, junge Astronomiestudentin und junger Astronomiestudent. Es wird vorhergesagt, dass irgendwo in diesem Quadranten des Himmels eine unbekannte Galaxie liegt. Mit unserem neuen, hochmodernen Galaxienkompass und dem neuen D3-85 Rozar-Azedu gebt ihr verschiedene Quadranten ein, um die Galaxie zu finden! Nehmt den Kompass als euren Wegweiser; er ist sehr fortschrittlich und zeigt euch immer die Richtung, in der die Galaxie liegt! Viel Glück bei der Suche!</translation>
    </message>
</context>
</TS>
