<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
    <context>
        <name>KeelWar</name>
        <message>
            <source>%1 are you ready?</source>
            <translation>%1, ben je er klaar voor?</translation>
        </message>
        <message>
            <source>%1 is back. The game goes on.</source>
            <translation>%1 is terug. Het spel gaat verder.</translation>
        </message>
        <message>
            <source>%1 left the game.</source>
            <translation>%1 heeft het spel verlaten.</translation>
        </message>
        <message>
            <source>%1 place your ships.</source>
            <translation>%1, plaats je schepen.</translation>
        </message>
        <message>
            <source>%1 saved the game and left.</source>
            <translation>%1 heeft het spel opgeslagen en is weggegaan.</translation>
        </message>
        <message>
            <source>%1 select the end point for your %2.</source>
            <translation>%1, kies het eindpunt voor je %2.</translation>
        </message>
        <message>
            <source>%1 you are the winner!</source>
            <translation>%1, jij hebt gewonnen!</translation>
        </message>
        <message>
            <source>%1 you have been defeated!</source>
            <translation>%1, je bent verslagen!</translation>
        </message>
        <message>
            <source>%1 you must select a ship first!</source>
            <translation>%1, je moet eerst een schip kiezen!</translation>
        </message>
        <message>
            <source>%1 you sunk %2s %3!</source>
            <translation>%1, je hebt %2's %3 tot zinken gebracht!</translation>
        </message>
        <message>
            <source>%1s %2</source>
            <translation>%1's %2</translation>
        </message>
        <message>
            <source>&amp;About</source>
            <translation>&amp;Over</translation>
        </message>
        <message>
            <source>&amp;Connect</source>
            <translation>&amp;Verbinden</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>&amp;Bestand</translation>
        </message>
        <message>
            <source>&amp;Give Up</source>
            <translation>Op&amp;geven</translation>
        </message>
        <message>
            <source>&amp;Join a Friends Game</source>
            <translation>Bij een vriend &amp;meedoen</translation>
        </message>
        <message>
            <source>&amp;Language</source>
            <translation>&amp;Taal</translation>
        </message>
        <message>
            <source>&amp;Load Game</source>
            <translation>Spel &amp;laden</translation>
        </message>
        <message>
            <source>&amp;Music</source>
            <translation>&amp;Muziek</translation>
        </message>
        <message>
            <source>&amp;New Game</source>
            <translation>&amp;Nieuw spel</translation>
        </message>
        <message>
            <source>&amp;Options</source>
            <translation>&amp;Opties</translation>
        </message>
        <message>
            <source>&amp;Quit</source>
            <translation>&amp;Afsluiten</translation>
        </message>
        <message>
            <source>&amp;Save Game</source>
            <translation>Spel &amp;opslaan</translation>
        </message>
        <message>
            <source>&amp;Send</source>
            <translation>&amp;Verstuur</translation>
        </message>
        <message>
            <source>&amp;Top Scores</source>
            <translation>&amp;Topscores</translation>
        </message>
        <message>
            <source>&amp;Try Now</source>
            <translation>&amp;Nu proberen</translation>
        </message>
        <message>
            <source>A program that is not in this game tried to connect and was refused.</source>
            <translation>Een programma dat niet bij dit spel hoort, probeerde verbinding te maken en is geweigerd.</translation>
        </message>
        <message>
            <source>Address already in use</source>
            <translation>Adres is al in gebruik</translation>
        </message>
        <message>
            <source>Aircraft Carrier</source>
            <translation>Vliegdekschip</translation>
        </message>
        <message>
            <source>All your ships are placed.  Press Done Placing.</source>
            <translation>Al je schepen zijn geplaatst. Klik op Klaar.</translation>
        </message>
        <message>
            <source>An invalid message from the opponent was ignored.</source>
            <translation>Een ongeldig bericht van de tegenstander is genegeerd.</translation>
        </message>
        <message>
            <source>Are you sure.  This will end your current game?</source>
            <translation>Weet je het zeker? Hiermee beëindig je het huidige spel.</translation>
        </message>
        <message>
            <source>As the Desktop</source>
            <translation>Zoals het bureaublad</translation>
        </message>
        <message>
            <source>C&amp;ancel</source>
            <translation>&amp;Annuleren</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
        <message>
            <source>Canceled.</source>
            <translation>Geannuleerd.</translation>
        </message>
        <message>
            <source>Cannot assign requested address</source>
            <translation>Kan gevraagde adres niet toewijzen</translation>
        </message>
        <message>
            <source>Cannot connect.  Invalid IP, or opponent is not available.</source>
            <translation>Kan geen verbinding maken. Het IP-adres is ongeldig of de tegenstander is niet bereikbaar.</translation>
        </message>
        <message>
            <source>Cannot find %1.</source>
            <translation>Kan %1 niet vinden.</translation>
        </message>
        <message>
            <source>Cannot load the picture "%1".</source>
            <translation>Kan de afbeelding "%1" niet laden.</translation>
        </message>
        <message>
            <source>Cannot wait for your opponent to connect.</source>
            <translation>Kan niet wachten tot je tegenstander verbinding maakt.</translation>
        </message>
        <message>
            <source>Cannot write the score file "%1" (%2). The win is kept only until Keel War closes.</source>
            <translation>Het scorebestand "%1" kan niet worden geschreven (%2). De overwinning blijft alleen bewaard tot Keel War sluit.</translation>
        </message>
        <message>
            <source>Carrier</source>
            <translation>Helikopterschip</translation>
        </message>
        <message>
            <source>Chat</source>
            <translation>Chat</translation>
        </message>
        <message>
            <source>Chat log</source>
            <translation>Chatgeschiedenis</translation>
        </message>
        <message>
            <source>Click on File or press F8 to start new game.</source>
            <translation>Klik op Bestand of druk op F8 om een nieuw spel te beginnen.</translation>
        </message>
        <message>
            <source>Click on the menu to place your ship(s).  Select Done when finished.</source>
            <translation>Klik in het menu op je schepen om ze te plaatsen. Klik daarna op Klaar.</translation>
        </message>
        <message>
            <source>Congratulations</source>
            <translation>Gefeliciteerd</translation>
        </message>
        <message>
            <source>Connecting...</source>
            <translation>Verbinden...</translation>
        </message>
        <message>
            <source>Connection Problem : Cannot connect!</source>
            <translation>Verbindingsprobleem: kan geen verbinding maken!</translation>
        </message>
        <message>
            <source>Connection Problem : Cannot wait for opponent!</source>
            <translation>Verbindingsprobleem: kan niet op de tegenstander wachten!</translation>
        </message>
        <message>
            <source>Connection Problem : Disconnected!</source>
            <translation>Verbindingsprobleem: verbinding verbroken!</translation>
        </message>
        <message>
            <source>Connection lost. Waiting for %1 to come back.</source>
            <translation>Verbinding verbroken. Wachten tot %1 terugkomt.</translation>
        </message>
        <message>
            <source>Connection problem detected.  You are no longer connected.</source>
            <translation>Er is een verbindingsprobleem. Je bent niet meer verbonden.</translation>
        </message>
        <message>
            <source>Connection refused</source>
            <translation>Verbinding is geweigerd</translation>
        </message>
        <message>
            <source>Connection reset by peer</source>
            <translation>Verbinding verbroken</translation>
        </message>
        <message>
            <source>Connection timed out</source>
            <translation>Time-out van de verbinding</translation>
        </message>
        <message>
            <source>Destroyer</source>
            <translation>Torpedobootjager</translation>
        </message>
        <message>
            <source>Disconnected</source>
            <translation>Niet verbonden</translation>
        </message>
        <message>
            <source>Disk full</source>
            <translation>Schijf vol</translation>
        </message>
        <message>
            <source>Done Placing</source>
            <translation>Klaar</translation>
        </message>
        <message>
            <source>End Turn</source>
            <translation>Einde beurt</translation>
        </message>
        <message>
            <source>Enter PlayerName:</source>
            <translation>Voer je spelersnaam in:</translation>
        </message>
        <message>
            <source>Enter friends IP to join.</source>
            <translation>Voer het IP-adres van je vriend in.</translation>
        </message>
        <message>
            <source>Enter friends IP to join:</source>
            <translation>Voer het IP-adres van je vriend in om mee te doen:</translation>
        </message>
        <message>
            <source>Enter message below to post message.</source>
            <translation>Typ hieronder een bericht om het te versturen.</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Fout</translation>
        </message>
        <message>
            <source>File access denied</source>
            <translation>Toegang tot bestand geweigerd</translation>
        </message>
        <message>
            <source>File not found</source>
            <translation>Bestand niet gevonden</translation>
        </message>
        <message>
            <source>File saved as: </source>
            <translation>Bestand opgeslagen als: </translation>
        </message>
        <message>
            <source>FilePos at end of read: </source>
            <translation>Bestandspositie na het lezen: </translation>
        </message>
        <message>
            <source>FilePos at open: </source>
            <translation>Bestandspositie bij openen: </translation>
        </message>
        <message>
            <source>For your opponent to connect he or she must have your IP number.  </source>
            <translation>Je tegenstander heeft je IP-adres nodig om verbinding te maken.  </translation>
        </message>
        <message>
            <source>Friend's IP :</source>
            <translation>IP vriend:</translation>
        </message>
        <message>
            <source>Friend's IP address</source>
            <translation>IP-adres van je vriend</translation>
        </message>
        <message>
            <source>Game Loaded.</source>
            <translation>Spel geladen.</translation>
        </message>
        <message>
            <source>Game Saved.</source>
            <translation>Spel opgeslagen.</translation>
        </message>
        <message>
            <source>Game Type</source>
            <translation>Speltype</translation>
        </message>
        <message>
            <source>Games on your network:</source>
            <translation>Spellen in je netwerk:</translation>
        </message>
        <message>
            <source>Give this to your friend so they can join your game!</source>
            <translation>Geef dit adres aan je vriend, dan kan die meedoen met je spel!</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Help</translation>
        </message>
        <message>
            <source>High Scores..LOSER!</source>
            <translation>Topscores..SUKKEL!</translation>
        </message>
        <message>
            <source>High scores</source>
            <translation>Topscores</translation>
        </message>
        <message>
            <source>Hit!</source>
            <translation>Raak!</translation>
        </message>
        <message>
            <source>Host not found</source>
            <translation>Host niet gevonden</translation>
        </message>
        <message>
            <source>I/O error %1</source>
            <translation>I/O-fout %1</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>Informatie</translation>
        </message>
        <message>
            <source>Internet Game</source>
            <translation>Internetspel</translation>
        </message>
        <message>
            <source>Invalid filename</source>
            <translation>Ongeldige bestandsnaam</translation>
        </message>
        <message>
            <source>Invalid numeric input</source>
            <translation>Ongeldige numerieke invoer</translation>
        </message>
        <message>
            <source>Join Again</source>
            <translation>Opnieuw meedoen</translation>
        </message>
        <message>
            <source>Keel War speaks the language chosen from its next start.</source>
            <translation>Keel War gebruikt de gekozen taal vanaf de volgende keer dat het start.</translation>
        </message>
        <message>
            <source>KeelWar</source>
            <translation>KeelWar</translation>
        </message>
        <message>
            <source>KeelWar Files</source>
            <translation>KeelWar-bestanden</translation>
        </message>
        <message>
            <source>KeelWar Games</source>
            <translation>KeelWar-spellen</translation>
        </message>
        <message>
            <source>KeelWar Internet Games</source>
            <translation>KeelWar-internetspellen</translation>
        </message>
        <message>
            <source>Keelwar</source>
            <translation>Keelwar</translation>
        </message>
        <message>
            <source>Keelwar - New Game</source>
            <translation>Keelwar - Nieuw spel</translation>
        </message>
        <message>
            <source>Keelwar cannot wait for your opponent to connect.</source>
            <translation>Keelwar kan niet wachten tot je tegenstander verbinding maakt.</translation>
        </message>
        <message>
            <source>Keelwar is now waiting for your opponent to connect.   </source>
            <translation>Keelwar wacht nu tot je tegenstander verbinding maakt.   </translation>
        </message>
        <message>
            <source>Let us Play</source>
            <translation>Daar gaan we!</translation>
        </message>
        <message>
            <source>Lines typed while the connection was down were not sent.</source>
            <translation>Wat je typte terwijl de verbinding weg was, is niet verzonden.</translation>
        </message>
        <message>
            <source>Listening...</source>
            <translation>Wachten op verbinding...</translation>
        </message>
        <message>
            <source>Local network search is not available.</source>
            <translation>Zoeken in het lokale netwerk kan niet.</translation>
        </message>
        <message>
            <source>Message</source>
            <translation>Bericht</translation>
        </message>
        <message>
            <source>Message too long</source>
            <translation>Bericht is te lang</translation>
        </message>
        <message>
            <source>Missed.</source>
            <translation>Mis.</translation>
        </message>
        <message>
            <source>Multi Player</source>
            <translation>Twee spelers</translation>
        </message>
        <message>
            <source>Multi Player Game</source>
            <translation>Spel met twee spelers</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Naam</translation>
        </message>
        <message>
            <source>No buffer space available</source>
            <translation>Geen bufferruimte</translation>
        </message>
        <message>
            <source>No route to host</source>
            <translation>Geen route naar host</translation>
        </message>
        <message>
            <source>Notice</source>
            <translation>Let op</translation>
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
            <translation>Scheepsgegevens openen</translation>
        </message>
        <message>
            <source>Operation not supported</source>
            <translation>Actie wordt niet ondersteund</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>Opties</translation>
        </message>
        <message>
            <source>Permission denied</source>
            <translation>Toegang geweigerd</translation>
        </message>
        <message>
            <source>Place Ships</source>
            <translation>Schepen plaatsen</translation>
        </message>
        <message>
            <source>Place for me</source>
            <translation>Plaats voor mij</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Spelen</translation>
        </message>
        <message>
            <source>Player 1's board</source>
            <translation>Speelveld van speler 1</translation>
        </message>
        <message>
            <source>Player 2's board</source>
            <translation>Speelveld van speler 2</translation>
        </message>
        <message>
            <source>Please enter player ones name: </source>
            <translation>Voer de naam van speler 1 in: </translation>
        </message>
        <message>
            <source>Please enter player twos name: </source>
            <translation>Voer de naam van speler 2 in: </translation>
        </message>
        <message>
            <source>Please enter your name: </source>
            <translation>Voer je naam in: </translation>
        </message>
        <message>
            <source>Please wait...</source>
            <translation>Even geduld...</translation>
        </message>
        <message>
            <source>Press Play to start the game.</source>
            <translation>Klik op Spelen om het spel te beginnen.</translation>
        </message>
        <message>
            <source>Read beyond end of file</source>
            <translation>Lezen voorbij het einde van het bestand</translation>
        </message>
        <message>
            <source>Ready.</source>
            <translation>Gereed.</translation>
        </message>
        <message>
            <source>Save Ship Data As</source>
            <translation>Scheepsgegevens opslaan als</translation>
        </message>
        <message>
            <source>Saving Game...</source>
            <translation>Spel wordt opgeslagen...</translation>
        </message>
        <message>
            <source>Sharper &amp;Battle Bob</source>
            <translation>Slimmere &amp;Battle Bob</translation>
        </message>
        <message>
            <source>Single Player</source>
            <translation>Eén speler</translation>
        </message>
        <message>
            <source>Single Player Game</source>
            <translation>Spel met één speler</translation>
        </message>
        <message>
            <source>Single Player Game against the sharper Battle Bob</source>
            <translation>Spel met één speler tegen de slimmere Battle Bob</translation>
        </message>
        <message>
            <source>Software caused connection abort</source>
            <translation>Verbinding afgebroken</translation>
        </message>
        <message>
            <source>Sound &amp;Effects</source>
            <translation>&amp;Geluidseffecten</translation>
        </message>
        <message>
            <source>Start New Game</source>
            <translation>Nieuw spel starten</translation>
        </message>
        <message>
            <source>Start a &amp;New Game</source>
            <translation>&amp;Nieuw spel starten</translation>
        </message>
        <message>
            <source>Submarine</source>
            <translation>Onderzeeër</translation>
        </message>
        <message>
            <source>The connection dropped. The game waits up to 10 minutes for %1 to come back.</source>
            <translation>De verbinding is weggevallen. Het spel wacht maximaal 10 minuten tot %1 terugkomt.</translation>
        </message>
        <message>
            <source>The other program answered a shot falsely. The game is over.</source>
            <translation>Het andere programma heeft een schot onjuist beantwoord. Het spel is afgelopen.</translation>
        </message>
        <message>
            <source>The other program did not say that its ship was sunk. The game is over.</source>
            <translation>Het andere programma heeft niet gemeld dat zijn schip gezonken is. Het spel is afgelopen.</translation>
        </message>
        <message>
            <source>The other program is in another game, so it was refused.</source>
            <translation>Het andere programma zit in een ander spel en is daarom geweigerd.</translation>
        </message>
        <message>
            <source>The other program left before its fleet could be checked. The game is over.</source>
            <translation>Het andere programma is weggegaan voordat zijn vloot gecontroleerd kon worden. Het spel is afgelopen.</translation>
        </message>
        <message>
            <source>The other program placed a fleet that breaks the rules. The game is over.</source>
            <translation>Het andere programma heeft een vloot geplaatst die tegen de regels is. Het spel is afgelopen.</translation>
        </message>
        <message>
            <source>The other program sent a message that no fair game has. The game is over.</source>
            <translation>Het andere programma stuurde een bericht dat in een eerlijk spel niet voorkomt. Het spel is afgelopen.</translation>
        </message>
        <message>
            <source>The other program's answer does not match the fleet it placed. The game is over.</source>
            <translation>Het antwoord van het andere programma klopt niet met zijn vloot. Het spel is afgelopen.</translation>
        </message>
        <message>
            <source>The other program's record of this game differs from this one. The game is over.</source>
            <translation>Het andere programma heeft een andere stand van dit spel. Het spel is afgelopen.</translation>
        </message>
        <message>
            <source>The settings file cannot be written, so Keel War keeps its language.</source>
            <translation>Het instellingenbestand kan niet worden geschreven, dus Keel War houdt zijn taal.</translation>
        </message>
        <message>
            <source>This file holds %1's side of the game: %2 is the host, %3 the joiner.</source>
            <translation>Dit bestand bevat de kant van %1: %2 is de host, %3 de deelnemer.</translation>
        </message>
        <message>
            <source>This file is not a Keel War saved game.</source>
            <translation>Dit bestand is geen opgeslagen spel van Keel War.</translation>
        </message>
        <message>
            <source>This file is not an internet game that can go on.</source>
            <translation>Dit bestand is geen internetspel dat kan worden voortgezet.</translation>
        </message>
        <message>
            <source>This game is private. Your friend's window shows the same code: %1</source>
            <translation>Dit spel is privé. Het venster van je vriend toont dezelfde code: %1</translation>
        </message>
        <message>
            <source>To connect to a friends game you must enter their IP address.             To get their IP address you will have to contact them.</source>
            <translation>Om mee te doen met het spel van een vriend, voer je het IP-adres van je vriend in. Dat adres moet je aan je vriend zelf vragen.</translation>
        </message>
        <message>
            <source>To:</source>
            <translation>Aan:</translation>
        </message>
        <message>
            <source>Too many open files</source>
            <translation>Te veel open bestanden</translation>
        </message>
        <message>
            <source>View High Scores</source>
            <translation>Scores tonen</translation>
        </message>
        <message>
            <source>Waiting</source>
            <translation>Wachten</translation>
        </message>
        <message>
            <source>Waiting for %1 to finish placing</source>
            <translation>Wachten tot %1 klaar is met plaatsen</translation>
        </message>
        <message>
            <source>Waiting for %1 to fire.</source>
            <translation>Wachten tot %1 schiet.</translation>
        </message>
        <message>
            <source>Waiting for %1 to load this game too.</source>
            <translation>Wachten tot %1 dit spel ook laadt.</translation>
        </message>
        <message>
            <source>You have already shot there!</source>
            <translation>Daar heb je al geschoten!</translation>
        </message>
        <message>
            <source>You must place ALL your ships.</source>
            <translation>Je moet AL je schepen plaatsen.</translation>
        </message>
        <message>
            <source>Your IP :</source>
            <translation>Jouw IP:</translation>
        </message>
        <message>
            <source>Your message</source>
            <translation>Je bericht</translation>
        </message>
        <message>
            <source>Your router did not open ports %1 and %2. Forward TCP ports %1 and %2 to this computer by hand.</source>
            <translation>Je router heeft de poorten %1 en %2 niet geopend. Stuur TCP-poorten %1 en %2 zelf door naar deze computer.</translation>
        </message>
        <message>
            <source>end point</source>
            <translation>eindpunt</translation>
        </message>
        <message>
            <source>hit</source>
            <translation>raak</translation>
        </message>
        <message>
            <source>miss</source>
            <translation>mis</translation>
        </message>
        <message>
            <source>unknown</source>
            <translation>onbekend</translation>
        </message>
        <message>
            <source>water</source>
            <translation>water</translation>
        </message>
        <message>
            <source>your %1</source>
            <translation>jouw %1</translation>
        </message>
    </context>
</TS>
