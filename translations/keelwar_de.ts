<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
    <context>
        <name>KeelWar</name>
        <message>
            <source>%1 are you ready?</source>
            <translation>%1, bist du bereit?</translation>
        </message>
        <message>
            <source>%1 is back. The game goes on.</source>
            <translation>%1 ist zurück. Das Spiel geht weiter.</translation>
        </message>
        <message>
            <source>%1 left the game.</source>
            <translation>%1 hat das Spiel verlassen.</translation>
        </message>
        <message>
            <source>%1 place your ships.</source>
            <translation>%1, setze deine Schiffe.</translation>
        </message>
        <message>
            <source>%1 saved the game and left.</source>
            <translation>%1 hat das Spiel gespeichert und verlassen.</translation>
        </message>
        <message>
            <source>%1 select the end point for your %2.</source>
            <translation>%1, wähle den Endpunkt für dein Schiff: %2.</translation>
        </message>
        <message>
            <source>%1 you are the winner!</source>
            <translation>%1, du hast gewonnen!</translation>
        </message>
        <message>
            <source>%1 you have been defeated!</source>
            <translation>%1, du wurdest besiegt!</translation>
        </message>
        <message>
            <source>%1 you must select a ship first!</source>
            <translation>%1, du musst zuerst ein Schiff auswählen!</translation>
        </message>
        <message>
            <source>%1 you sunk %2s %3!</source>
            <translation>%1, du hast %2s %3 versenkt!</translation>
        </message>
        <message>
            <source>%1s %2</source>
            <translation>%1s %2</translation>
        </message>
        <message>
            <source>&amp;About</source>
            <translation>Ü&amp;ber</translation>
        </message>
        <message>
            <source>&amp;Connect</source>
            <translation>&amp;Verbinden</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>&amp;Datei</translation>
        </message>
        <message>
            <source>&amp;Give Up</source>
            <translation>&amp;Aufgeben</translation>
        </message>
        <message>
            <source>&amp;Join a Friends Game</source>
            <translation>Bei Freund &amp;mitspielen</translation>
        </message>
        <message>
            <source>&amp;Language</source>
            <translation>&amp;Sprache</translation>
        </message>
        <message>
            <source>&amp;Load Game</source>
            <translation>Spiel &amp;laden</translation>
        </message>
        <message>
            <source>&amp;Music</source>
            <translation>&amp;Musik</translation>
        </message>
        <message>
            <source>&amp;New Game</source>
            <translation>&amp;Neues Spiel</translation>
        </message>
        <message>
            <source>&amp;Options</source>
            <translation>&amp;Optionen</translation>
        </message>
        <message>
            <source>&amp;Quit</source>
            <translation>&amp;Beenden</translation>
        </message>
        <message>
            <source>&amp;Save Game</source>
            <translation>Spiel &amp;speichern</translation>
        </message>
        <message>
            <source>&amp;Send</source>
            <translation>&amp;Senden</translation>
        </message>
        <message>
            <source>&amp;Top Scores</source>
            <translation>Bes&amp;tenliste</translation>
        </message>
        <message>
            <source>&amp;Try Now</source>
            <translation>&amp;Jetzt versuchen</translation>
        </message>
        <message>
            <source>A program that is not in this game tried to connect and was refused.</source>
            <translation>Ein Programm, das nicht zu diesem Spiel gehört, wollte sich verbinden und wurde abgewiesen.</translation>
        </message>
        <message>
            <source>Address already in use</source>
            <translation>Die Adresse wird bereits verwendet</translation>
        </message>
        <message>
            <source>Aircraft Carrier</source>
            <translation>Flugzeugträger</translation>
        </message>
        <message>
            <source>All your ships are placed.  Press Done Placing.</source>
            <translation>Alle deine Schiffe sind gesetzt. Klicke auf „Fertig“.</translation>
        </message>
        <message>
            <source>An invalid message from the opponent was ignored.</source>
            <translation>Eine ungültige Nachricht des Gegners wurde ignoriert.</translation>
        </message>
        <message>
            <source>Are you sure.  This will end your current game?</source>
            <translation>Bist du sicher? Dein laufendes Spiel wird damit beendet.</translation>
        </message>
        <message>
            <source>As the Desktop</source>
            <translation>Wie der Desktop</translation>
        </message>
        <message>
            <source>C&amp;ancel</source>
            <translation>&amp;Abbrechen</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Canceled.</source>
            <translation>Abgebrochen.</translation>
        </message>
        <message>
            <source>Cannot assign requested address</source>
            <translation>Adresse nicht zuweisbar</translation>
        </message>
        <message>
            <source>Cannot connect.  Invalid IP, or opponent is not available.</source>
            <translation>Keine Verbindung möglich. Die IP ist ungültig oder der Gegner ist nicht erreichbar.</translation>
        </message>
        <message>
            <source>Cannot find %1.</source>
            <translation>%1 wurde nicht gefunden.</translation>
        </message>
        <message>
            <source>Cannot load the picture "%1".</source>
            <translation>Das Bild „%1“ kann nicht geladen werden.</translation>
        </message>
        <message>
            <source>Cannot wait for your opponent to connect.</source>
            <translation>Es kann nicht auf die Verbindung deines Gegners gewartet werden.</translation>
        </message>
        <message>
            <source>Cannot write the score file "%1" (%2). The win is kept only until Keel War closes.</source>
            <translation>Die Punktedatei „%1“ kann nicht geschrieben werden (%2). Der Sieg bleibt nur erhalten, bis Keel War beendet wird.</translation>
        </message>
        <message>
            <source>Carrier</source>
            <translation>Helikopterträger</translation>
        </message>
        <message>
            <source>Chat</source>
            <translation>Chat</translation>
        </message>
        <message>
            <source>Chat log</source>
            <translation>Chatverlauf</translation>
        </message>
        <message>
            <source>Click on File or press F8 to start new game.</source>
            <translation>Klicke auf „Datei“ oder drücke F8, um ein neues Spiel zu starten.</translation>
        </message>
        <message>
            <source>Click on the menu to place your ship(s).  Select Done when finished.</source>
            <translation>Klicke im Menü auf deine Schiffe, um sie zu setzen. Klicke danach auf „Fertig“.</translation>
        </message>
        <message>
            <source>Congratulations</source>
            <translation>Herzlichen Glückwunsch</translation>
        </message>
        <message>
            <source>Connecting...</source>
            <translation>Verbindung wird aufgebaut...</translation>
        </message>
        <message>
            <source>Connection Problem : Cannot connect!</source>
            <translation>Verbindungsproblem: Keine Verbindung möglich!</translation>
        </message>
        <message>
            <source>Connection Problem : Cannot wait for opponent!</source>
            <translation>Verbindungsproblem: Warten auf den Gegner nicht möglich!</translation>
        </message>
        <message>
            <source>Connection Problem : Disconnected!</source>
            <translation>Verbindungsproblem: Verbindung getrennt!</translation>
        </message>
        <message>
            <source>Connection lost. Waiting for %1 to come back.</source>
            <translation>Verbindung verloren. Warte, bis %1 zurückkommt.</translation>
        </message>
        <message>
            <source>Connection problem detected.  You are no longer connected.</source>
            <translation>Verbindungsproblem erkannt. Du bist nicht mehr verbunden.</translation>
        </message>
        <message>
            <source>Connection refused</source>
            <translation>Verbindungsaufbau abgelehnt</translation>
        </message>
        <message>
            <source>Connection reset by peer</source>
            <translation>Verbindung zurückgesetzt</translation>
        </message>
        <message>
            <source>Connection timed out</source>
            <translation>Zeitüberschreitung</translation>
        </message>
        <message>
            <source>Destroyer</source>
            <translation>Zerstörer</translation>
        </message>
        <message>
            <source>Disconnected</source>
            <translation>Getrennt</translation>
        </message>
        <message>
            <source>Disk full</source>
            <translation>Datenträger voll</translation>
        </message>
        <message>
            <source>Done Placing</source>
            <translation>Fertig</translation>
        </message>
        <message>
            <source>End Turn</source>
            <translation>Zugende</translation>
        </message>
        <message>
            <source>Enter PlayerName:</source>
            <translation>Spielername eingeben:</translation>
        </message>
        <message>
            <source>Enter friends IP to join.</source>
            <translation>Gib die IP deines Freundes ein.</translation>
        </message>
        <message>
            <source>Enter friends IP to join:</source>
            <translation>Gib die IP deines Freundes ein, um mitzuspielen:</translation>
        </message>
        <message>
            <source>Enter message below to post message.</source>
            <translation>Gib unten eine Nachricht ein, um sie zu senden.</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Fehler</translation>
        </message>
        <message>
            <source>File access denied</source>
            <translation>Dateizugriff verweigert</translation>
        </message>
        <message>
            <source>File not found</source>
            <translation>Datei nicht gefunden</translation>
        </message>
        <message>
            <source>File saved as: </source>
            <translation>Datei gespeichert als: </translation>
        </message>
        <message>
            <source>FilePos at end of read: </source>
            <translation>Dateiposition am Ende des Lesens: </translation>
        </message>
        <message>
            <source>FilePos at open: </source>
            <translation>Dateiposition beim Öffnen: </translation>
        </message>
        <message>
            <source>For your opponent to connect he or she must have your IP number.  </source>
            <translation>Damit sich dein Gegner verbinden kann, braucht er oder sie deine IP-Adresse.  </translation>
        </message>
        <message>
            <source>Friend's IP :</source>
            <translation>Ziel-IP:</translation>
        </message>
        <message>
            <source>Friend's IP address</source>
            <translation>IP-Adresse des Freundes</translation>
        </message>
        <message>
            <source>Game Loaded.</source>
            <translation>Spiel geladen.</translation>
        </message>
        <message>
            <source>Game Saved.</source>
            <translation>Spiel gespeichert.</translation>
        </message>
        <message>
            <source>Game Type</source>
            <translation>Spielart</translation>
        </message>
        <message>
            <source>Games on your network:</source>
            <translation>Spiele in deinem Netzwerk:</translation>
        </message>
        <message>
            <source>Give this to your friend so they can join your game!</source>
            <translation>Gib diese IP deinem Freund, damit er bei dir mitspielen kann!</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Hilfe</translation>
        </message>
        <message>
            <source>High Scores..LOSER!</source>
            <translation>Bestenliste..NIETE!</translation>
        </message>
        <message>
            <source>High scores</source>
            <translation>Bestenliste</translation>
        </message>
        <message>
            <source>Hit!</source>
            <translation>Treffer!</translation>
        </message>
        <message>
            <source>Host not found</source>
            <translation>Host nicht gefunden</translation>
        </message>
        <message>
            <source>I/O error %1</source>
            <translation>E/A-Fehler %1</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>Information</translation>
        </message>
        <message>
            <source>Internet Game</source>
            <translation>Internetspiel</translation>
        </message>
        <message>
            <source>Invalid filename</source>
            <translation>Ungültiger Dateiname</translation>
        </message>
        <message>
            <source>Invalid numeric input</source>
            <translation>Ungültige numerische Eingabe</translation>
        </message>
        <message>
            <source>Join Again</source>
            <translation>Erneut beitreten</translation>
        </message>
        <message>
            <source>Keel War speaks the language chosen from its next start.</source>
            <translation>Keel War verwendet die gewählte Sprache ab dem nächsten Start.</translation>
        </message>
        <message>
            <source>KeelWar</source>
            <translation>KeelWar</translation>
        </message>
        <message>
            <source>KeelWar Files</source>
            <translation>KeelWar-Dateien</translation>
        </message>
        <message>
            <source>KeelWar Games</source>
            <translation>KeelWar-Spiele</translation>
        </message>
        <message>
            <source>KeelWar Internet Games</source>
            <translation>KeelWar-Internetspiele</translation>
        </message>
        <message>
            <source>Keelwar</source>
            <translation>Keelwar</translation>
        </message>
        <message>
            <source>Keelwar - New Game</source>
            <translation>Keelwar - Neues Spiel</translation>
        </message>
        <message>
            <source>Keelwar cannot wait for your opponent to connect.</source>
            <translation>Keelwar kann nicht auf die Verbindung deines Gegners warten.</translation>
        </message>
        <message>
            <source>Keelwar is now waiting for your opponent to connect.   </source>
            <translation>Keelwar wartet jetzt darauf, dass sich dein Gegner verbindet.   </translation>
        </message>
        <message>
            <source>Let us Play</source>
            <translation>Los geht's!</translation>
        </message>
        <message>
            <source>Lines typed while the connection was down were not sent.</source>
            <translation>Was du während der Unterbrechung geschrieben hast, wurde nicht gesendet.</translation>
        </message>
        <message>
            <source>Listening...</source>
            <translation>Warte auf Verbindung...</translation>
        </message>
        <message>
            <source>Local network search is not available.</source>
            <translation>Lokale Netzwerksuche nicht verfügbar.</translation>
        </message>
        <message>
            <source>Message</source>
            <translation>Meldung</translation>
        </message>
        <message>
            <source>Message too long</source>
            <translation>Die Nachricht ist zu lang</translation>
        </message>
        <message>
            <source>Missed.</source>
            <translation>Daneben.</translation>
        </message>
        <message>
            <source>Multi Player</source>
            <translation>Mehrspieler</translation>
        </message>
        <message>
            <source>Multi Player Game</source>
            <translation>Mehrspielermodus</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>No buffer space available</source>
            <translation>Kein Pufferspeicher verfügbar</translation>
        </message>
        <message>
            <source>No route to host</source>
            <translation>Keine Route zum Zielrechner</translation>
        </message>
        <message>
            <source>Notice</source>
            <translation>Hinweis</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Online</source>
            <translation>Online</translation>
        </message>
        <message>
            <source>Open Ship Data</source>
            <translation>Schiffsdaten öffnen</translation>
        </message>
        <message>
            <source>Operation not supported</source>
            <translation>Die Operation wird nicht unterstützt</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>Optionen</translation>
        </message>
        <message>
            <source>Permission denied</source>
            <translation>Keine Berechtigung</translation>
        </message>
        <message>
            <source>Place Ships</source>
            <translation>Schiffe setzen</translation>
        </message>
        <message>
            <source>Place for me</source>
            <translation>Zufällig setzen</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Spielen</translation>
        </message>
        <message>
            <source>Player 1's board</source>
            <translation>Spielfeld von Spieler 1</translation>
        </message>
        <message>
            <source>Player 2's board</source>
            <translation>Spielfeld von Spieler 2</translation>
        </message>
        <message>
            <source>Please enter player ones name: </source>
            <translation>Bitte gib den Namen von Spieler 1 ein: </translation>
        </message>
        <message>
            <source>Please enter player twos name: </source>
            <translation>Bitte gib den Namen von Spieler 2 ein: </translation>
        </message>
        <message>
            <source>Please enter your name: </source>
            <translation>Bitte gib deinen Namen ein: </translation>
        </message>
        <message>
            <source>Please wait...</source>
            <translation>Bitte warten...</translation>
        </message>
        <message>
            <source>Press Play to start the game.</source>
            <translation>Klicke auf „Spielen“, um das Spiel zu starten.</translation>
        </message>
        <message>
            <source>Read beyond end of file</source>
            <translation>Lesen über das Dateiende hinaus</translation>
        </message>
        <message>
            <source>Ready.</source>
            <translation>Bereit.</translation>
        </message>
        <message>
            <source>Save Ship Data As</source>
            <translation>Schiffsdaten speichern unter</translation>
        </message>
        <message>
            <source>Saving Game...</source>
            <translation>Spiel wird gespeichert...</translation>
        </message>
        <message>
            <source>Sharper &amp;Battle Bob</source>
            <translation>Schlauerer &amp;Battle Bob</translation>
        </message>
        <message>
            <source>Single Player</source>
            <translation>Einzelspieler</translation>
        </message>
        <message>
            <source>Single Player Game</source>
            <translation>Einzelspielermodus</translation>
        </message>
        <message>
            <source>Single Player Game against the sharper Battle Bob</source>
            <translation>Einzelspielermodus gegen den schlaueren Battle Bob</translation>
        </message>
        <message>
            <source>Software caused connection abort</source>
            <translation>Verbindung abgebrochen</translation>
        </message>
        <message>
            <source>Sound &amp;Effects</source>
            <translation>Sound&amp;effekte</translation>
        </message>
        <message>
            <source>Start New Game</source>
            <translation>Neues Spiel starten</translation>
        </message>
        <message>
            <source>Start a &amp;New Game</source>
            <translation>&amp;Neues Spiel starten</translation>
        </message>
        <message>
            <source>Submarine</source>
            <translation>U-Boot</translation>
        </message>
        <message>
            <source>The connection dropped. The game waits up to 10 minutes for %1 to come back.</source>
            <translation>Die Verbindung ist abgebrochen. Das Spiel wartet bis zu 10 Minuten, bis %1 zurückkommt.</translation>
        </message>
        <message>
            <source>The other program answered a shot falsely. The game is over.</source>
            <translation>Das andere Programm hat einen Schuss falsch beantwortet. Das Spiel ist beendet.</translation>
        </message>
        <message>
            <source>The other program did not say that its ship was sunk. The game is over.</source>
            <translation>Das andere Programm hat nicht gemeldet, dass sein Schiff versenkt wurde. Das Spiel ist beendet.</translation>
        </message>
        <message>
            <source>The other program is in another game, so it was refused.</source>
            <translation>Das andere Programm ist in einem anderen Spiel und wurde deshalb abgewiesen.</translation>
        </message>
        <message>
            <source>The other program left before its fleet could be checked. The game is over.</source>
            <translation>Das andere Programm ist gegangen, bevor seine Flotte geprüft werden konnte. Das Spiel ist beendet.</translation>
        </message>
        <message>
            <source>The other program placed a fleet that breaks the rules. The game is over.</source>
            <translation>Das andere Programm hat eine Flotte aufgestellt, die gegen die Regeln verstößt. Das Spiel ist beendet.</translation>
        </message>
        <message>
            <source>The other program sent a message that no fair game has. The game is over.</source>
            <translation>Das andere Programm sandte eine Nachricht, die kein faires Spiel kennt. Das Spiel ist beendet.</translation>
        </message>
        <message>
            <source>The other program's answer does not match the fleet it placed. The game is over.</source>
            <translation>Die Antwort des anderen Programms passt nicht zu seiner Flotte. Das Spiel ist beendet.</translation>
        </message>
        <message>
            <source>The other program's record of this game differs from this one. The game is over.</source>
            <translation>Das andere Programm hat einen anderen Stand dieses Spiels. Das Spiel ist beendet.</translation>
        </message>
        <message>
            <source>The settings file cannot be written, so Keel War keeps its language.</source>
            <translation>Die Einstellungsdatei kann nicht geschrieben werden, daher behält Keel War seine Sprache.</translation>
        </message>
        <message>
            <source>This file holds %1's side of the game: %2 is the host, %3 the joiner.</source>
            <translation>Diese Datei enthält die Seite von %1: %2 ist der Gastgeber, %3 der Mitspieler.</translation>
        </message>
        <message>
            <source>This file is not a Keel War saved game.</source>
            <translation>Diese Datei ist kein gespeichertes Spiel von Keel War.</translation>
        </message>
        <message>
            <source>This file is not an internet game that can go on.</source>
            <translation>Diese Datei ist kein Internetspiel, das fortgesetzt werden kann.</translation>
        </message>
        <message>
            <source>This game is private. Your friend's window shows the same code: %1</source>
            <translation>Dieses Spiel ist privat. Im Fenster deines Freundes steht derselbe Code: %1</translation>
        </message>
        <message>
            <source>To connect to a friends game you must enter their IP address.             To get their IP address you will have to contact them.</source>
            <translation>Um bei einem Freund mitzuspielen, musst du seine IP-Adresse eingeben. Die Adresse musst du bei deinem Freund erfragen.</translation>
        </message>
        <message>
            <source>To:</source>
            <translation>An:</translation>
        </message>
        <message>
            <source>Too many open files</source>
            <translation>Zu viele offene Dateien</translation>
        </message>
        <message>
            <source>View High Scores</source>
            <translation>Liste anzeigen</translation>
        </message>
        <message>
            <source>Waiting</source>
            <translation>Warten</translation>
        </message>
        <message>
            <source>Waiting for %1 to finish placing</source>
            <translation>Warte, bis %1 mit dem Setzen fertig ist</translation>
        </message>
        <message>
            <source>Waiting for %1 to fire.</source>
            <translation>Warte, bis %1 schießt.</translation>
        </message>
        <message>
            <source>Waiting for %1 to load this game too.</source>
            <translation>Warte, bis %1 dieses Spiel ebenfalls lädt.</translation>
        </message>
        <message>
            <source>You have already shot there!</source>
            <translation>Dorthin hast du schon geschossen!</translation>
        </message>
        <message>
            <source>You must place ALL your ships.</source>
            <translation>Du musst ALLE deine Schiffe setzen.</translation>
        </message>
        <message>
            <source>Your IP :</source>
            <translation>Deine IP:</translation>
        </message>
        <message>
            <source>Your message</source>
            <translation>Deine Nachricht</translation>
        </message>
        <message>
            <source>Your router did not open ports %1 and %2. Forward TCP ports %1 and %2 to this computer by hand.</source>
            <translation>Dein Router hat die Ports %1 und %2 nicht geöffnet. Leite die TCP-Ports %1 und %2 von Hand an diesen Computer weiter.</translation>
        </message>
        <message>
            <source>end point</source>
            <translation>Endpunkt</translation>
        </message>
        <message>
            <source>hit</source>
            <translation>Treffer</translation>
        </message>
        <message>
            <source>miss</source>
            <translation>Fehlschuss</translation>
        </message>
        <message>
            <source>unknown</source>
            <translation>unbekannt</translation>
        </message>
        <message>
            <source>water</source>
            <translation>Wasser</translation>
        </message>
        <message>
            <source>your %1</source>
            <translation>dein Schiff: %1</translation>
        </message>
    </context>
</TS>
