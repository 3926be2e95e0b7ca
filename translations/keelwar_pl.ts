<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
    <context>
        <name>KeelWar</name>
        <message>
            <source>%1 are you ready?</source>
            <translation>%1, twoja kolej. Zaczynamy?</translation>
        </message>
        <message>
            <source>%1 is back. The game goes on.</source>
            <translation>%1 wraca. Gramy dalej.</translation>
        </message>
        <message>
            <source>%1 left the game.</source>
            <translation>%1 opuścił grę.</translation>
        </message>
        <message>
            <source>%1 place your ships.</source>
            <translation>%1, ustaw swoje statki.</translation>
        </message>
        <message>
            <source>%1 saved the game and left.</source>
            <translation>%1 zapisał grę i wyszedł.</translation>
        </message>
        <message>
            <source>%1 select the end point for your %2.</source>
            <translation>%1, wskaż, gdzie ma się kończyć twój %2.</translation>
        </message>
        <message>
            <source>%1 you are the winner!</source>
            <translation>%1, wygrywasz!</translation>
        </message>
        <message>
            <source>%1 you have been defeated!</source>
            <translation>%1, niestety przegrywasz!</translation>
        </message>
        <message>
            <source>%1 you must select a ship first!</source>
            <translation>%1, najpierw wybierz statek!</translation>
        </message>
        <message>
            <source>%1 you sunk %2s %3!</source>
            <translation>%1, zatapiasz %3 gracza %2!</translation>
        </message>
        <message>
            <source>%1s %2</source>
            <translation>%2 gracza %1</translation>
        </message>
        <message>
            <source>&amp;About</source>
            <translation>&amp;O programie</translation>
        </message>
        <message>
            <source>&amp;Connect</source>
            <translation>&amp;Połącz</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>&amp;Plik</translation>
        </message>
        <message>
            <source>&amp;Give Up</source>
            <translation>Po&amp;ddaj się</translation>
        </message>
        <message>
            <source>&amp;Join a Friends Game</source>
            <translation>&amp;Dołącz do gry kolegi</translation>
        </message>
        <message>
            <source>&amp;Language</source>
            <translation>&amp;Język</translation>
        </message>
        <message>
            <source>&amp;Load Game</source>
            <translation>&amp;Wczytaj grę</translation>
        </message>
        <message>
            <source>&amp;Music</source>
            <translation>&amp;Muzyka</translation>
        </message>
        <message>
            <source>&amp;New Game</source>
            <translation>&amp;Nowa gra</translation>
        </message>
        <message>
            <source>&amp;Options</source>
            <translation>&amp;Opcje</translation>
        </message>
        <message>
            <source>&amp;Quit</source>
            <translation>Za&amp;kończ</translation>
        </message>
        <message>
            <source>&amp;Save Game</source>
            <translation>&amp;Zapisz grę</translation>
        </message>
        <message>
            <source>&amp;Send</source>
            <translation>&amp;Wyślij</translation>
        </message>
        <message>
            <source>&amp;Top Scores</source>
            <translation>Naj&amp;lepsze wyniki</translation>
        </message>
        <message>
            <source>&amp;Try Now</source>
            <translation>&amp;Spróbuj teraz</translation>
        </message>
        <message>
            <source>A program that is not in this game tried to connect and was refused.</source>
            <translation>Program spoza tej gry próbował się połączyć i został odrzucony.</translation>
        </message>
        <message>
            <source>Address already in use</source>
            <translation>Adres jest już w użyciu</translation>
        </message>
        <message>
            <source>Aircraft Carrier</source>
            <translation>Lotniskowiec</translation>
        </message>
        <message>
            <source>All your ships are placed.  Press Done Placing.</source>
            <translation>Wszystkie statki są ustawione. Kliknij Gotowe.</translation>
        </message>
        <message>
            <source>An invalid message from the opponent was ignored.</source>
            <translation>Pominięto nieprawidłowy komunikat od przeciwnika.</translation>
        </message>
        <message>
            <source>Are you sure.  This will end your current game?</source>
            <translation>Czy na pewno? Bieżąca gra zostanie zakończona.</translation>
        </message>
        <message>
            <source>As the Desktop</source>
            <translation>Jak w systemie</translation>
        </message>
        <message>
            <source>C&amp;ancel</source>
            <translation>&amp;Anuluj</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Anuluj</translation>
        </message>
        <message>
            <source>Canceled.</source>
            <translation>Anulowano.</translation>
        </message>
        <message>
            <source>Cannot assign requested address</source>
            <translation>Adres niedostępny</translation>
        </message>
        <message>
            <source>Cannot connect.  Invalid IP, or opponent is not available.</source>
            <translation>Nie można się połączyć. Nieprawidłowy adres IP lub przeciwnik jest niedostępny.</translation>
        </message>
        <message>
            <source>Cannot find %1.</source>
            <translation>Nie można znaleźć %1.</translation>
        </message>
        <message>
            <source>Cannot load the picture "%1".</source>
            <translation>Nie można wczytać obrazka „%1”.</translation>
        </message>
        <message>
            <source>Cannot wait for your opponent to connect.</source>
            <translation>Nie można czekać na połączenie od przeciwnika.</translation>
        </message>
        <message>
            <source>Cannot write the score file "%1" (%2). The win is kept only until Keel War closes.</source>
            <translation>Nie można zapisać pliku wyników „%1” (%2). Zwycięstwo zostanie zachowane tylko do zamknięcia Keel War.</translation>
        </message>
        <message>
            <source>Carrier</source>
            <translation>Śmigłowcowiec</translation>
        </message>
        <message>
            <source>Chat</source>
            <translation>Czat</translation>
        </message>
        <message>
            <source>Chat log</source>
            <translation>Historia czatu</translation>
        </message>
        <message>
            <source>Click on File or press F8 to start new game.</source>
            <translation>Kliknij Plik lub naciśnij F8, aby rozpocząć nową grę.</translation>
        </message>
        <message>
            <source>Click on the menu to place your ship(s).  Select Done when finished.</source>
            <translation>Kliknij statek w menu, aby go ustawić. Na koniec kliknij Gotowe.</translation>
        </message>
        <message>
            <source>Congratulations</source>
            <translation>Gratulacje</translation>
        </message>
        <message>
            <source>Connecting...</source>
            <translation>Łączenie...</translation>
        </message>
        <message>
            <source>Connection Problem : Cannot connect!</source>
            <translation>Problem z połączeniem: nie można się połączyć!</translation>
        </message>
        <message>
            <source>Connection Problem : Cannot wait for opponent!</source>
            <translation>Problem z połączeniem: nie można czekać na przeciwnika!</translation>
        </message>
        <message>
            <source>Connection Problem : Disconnected!</source>
            <translation>Problem z połączeniem: rozłączono!</translation>
        </message>
        <message>
            <source>Connection lost. Waiting for %1 to come back.</source>
            <translation>Utracono połączenie. Czekam na powrót gracza %1.</translation>
        </message>
        <message>
            <source>Connection problem detected.  You are no longer connected.</source>
            <translation>Wykryto problem z połączeniem. Połączenie zostało przerwane.</translation>
        </message>
        <message>
            <source>Connection refused</source>
            <translation>Połączenie odrzucone</translation>
        </message>
        <message>
            <source>Connection reset by peer</source>
            <translation>Połączenie zerwane</translation>
        </message>
        <message>
            <source>Connection timed out</source>
            <translation>Upłynął limit czasu</translation>
        </message>
        <message>
            <source>Destroyer</source>
            <translation>Niszczyciel</translation>
        </message>
        <message>
            <source>Disconnected</source>
            <translation>Rozłączono</translation>
        </message>
        <message>
            <source>Disk full</source>
            <translation>Dysk jest pełny</translation>
        </message>
        <message>
            <source>Done Placing</source>
            <translation>Gotowe</translation>
        </message>
        <message>
            <source>End Turn</source>
            <translation>Koniec tury</translation>
        </message>
        <message>
            <source>Enter PlayerName:</source>
            <translation>Podaj imię gracza:</translation>
        </message>
        <message>
            <source>Enter friends IP to join.</source>
            <translation>Wpisz adres IP kolegi, aby dołączyć.</translation>
        </message>
        <message>
            <source>Enter friends IP to join:</source>
            <translation>Wpisz adres IP kolegi, aby dołączyć:</translation>
        </message>
        <message>
            <source>Enter message below to post message.</source>
            <translation>Wpisz wiadomość poniżej, aby ją wysłać.</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Błąd</translation>
        </message>
        <message>
            <source>File access denied</source>
            <translation>Odmowa dostępu do pliku</translation>
        </message>
        <message>
            <source>File not found</source>
            <translation>Nie znaleziono pliku</translation>
        </message>
        <message>
            <source>File saved as: </source>
            <translation>Plik zapisano jako: </translation>
        </message>
        <message>
            <source>FilePos at end of read: </source>
            <translation>Pozycja w pliku po odczycie: </translation>
        </message>
        <message>
            <source>FilePos at open: </source>
            <translation>Pozycja w pliku po otwarciu: </translation>
        </message>
        <message>
            <source>For your opponent to connect he or she must have your IP number.  </source>
            <translation>Aby przeciwnik mógł się połączyć, musi znać twój adres IP.  </translation>
        </message>
        <message>
            <source>Friend's IP :</source>
            <translation>IP kolegi:</translation>
        </message>
        <message>
            <source>Friend's IP address</source>
            <translation>Adres IP znajomego</translation>
        </message>
        <message>
            <source>Game Loaded.</source>
            <translation>Gra wczytana.</translation>
        </message>
        <message>
            <source>Game Saved.</source>
            <translation>Gra zapisana.</translation>
        </message>
        <message>
            <source>Game Type</source>
            <translation>Rodzaj gry</translation>
        </message>
        <message>
            <source>Games on your network:</source>
            <translation>Gry w twojej sieci:</translation>
        </message>
        <message>
            <source>Give this to your friend so they can join your game!</source>
            <translation>Podaj ten adres koledze, a dołączy do twojej gry!</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Pomoc</translation>
        </message>
        <message>
            <source>High Scores..LOSER!</source>
            <translation>Wyniki... CIENIASIE!</translation>
        </message>
        <message>
            <source>High scores</source>
            <translation>Najlepsze wyniki</translation>
        </message>
        <message>
            <source>Hit!</source>
            <translation>Trafiony!</translation>
        </message>
        <message>
            <source>Host not found</source>
            <translation>Nie znaleziono hosta</translation>
        </message>
        <message>
            <source>I/O error %1</source>
            <translation>Błąd wejścia/wyjścia %1</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>Informacja</translation>
        </message>
        <message>
            <source>Internet Game</source>
            <translation>Gra w sieci</translation>
        </message>
        <message>
            <source>Invalid filename</source>
            <translation>Nieprawidłowa nazwa pliku</translation>
        </message>
        <message>
            <source>Invalid numeric input</source>
            <translation>Nieprawidłowa wartość liczbowa</translation>
        </message>
        <message>
            <source>Join Again</source>
            <translation>Dołącz ponownie</translation>
        </message>
        <message>
            <source>Keel War speaks the language chosen from its next start.</source>
            <translation>Keel War użyje wybranego języka po ponownym uruchomieniu.</translation>
        </message>
        <message>
            <source>KeelWar</source>
            <translation>KeelWar</translation>
        </message>
        <message>
            <source>KeelWar Files</source>
            <translation>Pliki KeelWar</translation>
        </message>
        <message>
            <source>KeelWar Games</source>
            <translation>Gry KeelWar</translation>
        </message>
        <message>
            <source>KeelWar Internet Games</source>
            <translation>Gry sieciowe KeelWar</translation>
        </message>
        <message>
            <source>Keelwar</source>
            <translation>Keelwar</translation>
        </message>
        <message>
            <source>Keelwar - New Game</source>
            <translation>Keelwar - Nowa gra</translation>
        </message>
        <message>
            <source>Keelwar cannot wait for your opponent to connect.</source>
            <translation>Keelwar nie może czekać na połączenie od przeciwnika.</translation>
        </message>
        <message>
            <source>Keelwar is now waiting for your opponent to connect.   </source>
            <translation>Keelwar czeka teraz na połączenie od przeciwnika.   </translation>
        </message>
        <message>
            <source>Let us Play</source>
            <translation>Zaczynamy!</translation>
        </message>
        <message>
            <source>Lines typed while the connection was down were not sent.</source>
            <translation>Wiadomości wpisane podczas przerwy w połączeniu nie zostały wysłane.</translation>
        </message>
        <message>
            <source>Listening...</source>
            <translation>Nasłuchiwanie...</translation>
        </message>
        <message>
            <source>Local network search is not available.</source>
            <translation>Brak wyszukiwania w sieci lokalnej.</translation>
        </message>
        <message>
            <source>Message</source>
            <translation>Komunikat</translation>
        </message>
        <message>
            <source>Message too long</source>
            <translation>Komunikat za długi</translation>
        </message>
        <message>
            <source>Missed.</source>
            <translation>Pudło.</translation>
        </message>
        <message>
            <source>Multi Player</source>
            <translation>Dwóch graczy</translation>
        </message>
        <message>
            <source>Multi Player Game</source>
            <translation>Gra dla dwóch graczy</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Imię</translation>
        </message>
        <message>
            <source>No buffer space available</source>
            <translation>Brak miejsca w buforze</translation>
        </message>
        <message>
            <source>No route to host</source>
            <translation>Brak trasy do hosta</translation>
        </message>
        <message>
            <source>Notice</source>
            <translation>Uwaga</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Online</source>
            <translation>Połączono</translation>
        </message>
        <message>
            <source>Open Ship Data</source>
            <translation>Wczytaj zapisaną grę</translation>
        </message>
        <message>
            <source>Operation not supported</source>
            <translation>Operacja nie jest obsługiwana</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>Opcje</translation>
        </message>
        <message>
            <source>Permission denied</source>
            <translation>Brak dostępu</translation>
        </message>
        <message>
            <source>Place Ships</source>
            <translation>Ustaw statki</translation>
        </message>
        <message>
            <source>Place for me</source>
            <translation>Ustaw za mnie</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Graj</translation>
        </message>
        <message>
            <source>Player 1's board</source>
            <translation>Plansza gracza 1</translation>
        </message>
        <message>
            <source>Player 2's board</source>
            <translation>Plansza gracza 2</translation>
        </message>
        <message>
            <source>Please enter player ones name: </source>
            <translation>Podaj imię pierwszego gracza: </translation>
        </message>
        <message>
            <source>Please enter player twos name: </source>
            <translation>Podaj imię drugiego gracza: </translation>
        </message>
        <message>
            <source>Please enter your name: </source>
            <translation>Podaj swoje imię: </translation>
        </message>
        <message>
            <source>Please wait...</source>
            <translation>Proszę czekać...</translation>
        </message>
        <message>
            <source>Press Play to start the game.</source>
            <translation>Kliknij Graj, aby rozpocząć grę.</translation>
        </message>
        <message>
            <source>Read beyond end of file</source>
            <translation>Próba odczytu poza końcem pliku</translation>
        </message>
        <message>
            <source>Ready.</source>
            <translation>Gotowe.</translation>
        </message>
        <message>
            <source>Save Ship Data As</source>
            <translation>Zapisz grę jako</translation>
        </message>
        <message>
            <source>Saving Game...</source>
            <translation>Zapisywanie gry...</translation>
        </message>
        <message>
            <source>Sharper &amp;Battle Bob</source>
            <translation>Sprytniejszy &amp;Battle Bob</translation>
        </message>
        <message>
            <source>Single Player</source>
            <translation>Jeden gracz</translation>
        </message>
        <message>
            <source>Single Player Game</source>
            <translation>Gra jednoosobowa</translation>
        </message>
        <message>
            <source>Single Player Game against the sharper Battle Bob</source>
            <translation>Gra jednoosobowa ze sprytniejszym Battle Bobem</translation>
        </message>
        <message>
            <source>Software caused connection abort</source>
            <translation>Połączenie przerwane</translation>
        </message>
        <message>
            <source>Sound &amp;Effects</source>
            <translation>&amp;Efekty dźwiękowe</translation>
        </message>
        <message>
            <source>Start New Game</source>
            <translation>Nowa gra</translation>
        </message>
        <message>
            <source>Start a &amp;New Game</source>
            <translation>Załóż &amp;nową grę</translation>
        </message>
        <message>
            <source>Submarine</source>
            <translation>Okręt podwodny</translation>
        </message>
        <message>
            <source>The connection dropped. The game waits up to 10 minutes for %1 to come back.</source>
            <translation>Połączenie zostało przerwane. Gra poczeka do 10 minut na powrót gracza %1.</translation>
        </message>
        <message>
            <source>The other program answered a shot falsely. The game is over.</source>
            <translation>Program przeciwnika podał fałszywy wynik strzału. Koniec gry.</translation>
        </message>
        <message>
            <source>The other program did not say that its ship was sunk. The game is over.</source>
            <translation>Program przeciwnika nie zgłosił zatopienia swojego statku. Koniec gry.</translation>
        </message>
        <message>
            <source>The other program is in another game, so it was refused.</source>
            <translation>Drugi program bierze udział w innej grze, więc został odrzucony.</translation>
        </message>
        <message>
            <source>The other program left before its fleet could be checked. The game is over.</source>
            <translation>Program przeciwnika rozłączył się, zanim można było sprawdzić jego flotę. Koniec gry.</translation>
        </message>
        <message>
            <source>The other program placed a fleet that breaks the rules. The game is over.</source>
            <translation>Program przeciwnika ustawił flotę niezgodnie z zasadami. Koniec gry.</translation>
        </message>
        <message>
            <source>The other program sent a message that no fair game has. The game is over.</source>
            <translation>Program przeciwnika wysłał komunikat, który nie występuje w uczciwej grze. Koniec gry.</translation>
        </message>
        <message>
            <source>The other program's answer does not match the fleet it placed. The game is over.</source>
            <translation>Odpowiedź programu przeciwnika nie zgadza się z ustawioną przez niego flotą. Koniec gry.</translation>
        </message>
        <message>
            <source>The other program's record of this game differs from this one. The game is over.</source>
            <translation>Zapis tej gry w programie przeciwnika różni się od tutejszego. Koniec gry.</translation>
        </message>
        <message>
            <source>The settings file cannot be written, so Keel War keeps its language.</source>
            <translation>Nie można zapisać pliku ustawień, więc Keel War zachowuje swój język.</translation>
        </message>
        <message>
            <source>This file holds %1's side of the game: %2 is the host, %3 the joiner.</source>
            <translation>Ten plik zawiera stronę gracza %1: %2 jest gospodarzem, %3 dołączającym.</translation>
        </message>
        <message>
            <source>This file is not a Keel War saved game.</source>
            <translation>Ten plik nie jest zapisaną grą Keel War.</translation>
        </message>
        <message>
            <source>This file is not an internet game that can go on.</source>
            <translation>Ten plik nie zawiera gry sieciowej, którą można kontynuować.</translation>
        </message>
        <message>
            <source>This game is private. Your friend's window shows the same code: %1</source>
            <translation>Ta gra jest prywatna. W oknie kolegi widać ten sam kod: %1</translation>
        </message>
        <message>
            <source>To connect to a friends game you must enter their IP address.             To get their IP address you will have to contact them.</source>
            <translation>Aby dołączyć do gry kolegi, musisz wpisać jego adres IP. Zapytaj go o ten adres.</translation>
        </message>
        <message>
            <source>To:</source>
            <translation>Do:</translation>
        </message>
        <message>
            <source>Too many open files</source>
            <translation>Za dużo otwartych plików</translation>
        </message>
        <message>
            <source>View High Scores</source>
            <translation>Pokaż wyniki</translation>
        </message>
        <message>
            <source>Waiting</source>
            <translation>Oczekiwanie</translation>
        </message>
        <message>
            <source>Waiting for %1 to finish placing</source>
            <translation>Czekam, aż %1 ustawi statki</translation>
        </message>
        <message>
            <source>Waiting for %1 to fire.</source>
            <translation>Czekam na strzał gracza %1.</translation>
        </message>
        <message>
            <source>Waiting for %1 to load this game too.</source>
            <translation>Czekam, aż %1 też wczyta tę grę.</translation>
        </message>
        <message>
            <source>You have already shot there!</source>
            <translation>To pole było już ostrzelane!</translation>
        </message>
        <message>
            <source>You must place ALL your ships.</source>
            <translation>Musisz ustawić WSZYSTKIE statki.</translation>
        </message>
        <message>
            <source>Your IP :</source>
            <translation>Twoje IP:</translation>
        </message>
        <message>
            <source>Your message</source>
            <translation>Twoja wiadomość</translation>
        </message>
        <message>
            <source>Your router did not open ports %1 and %2. Forward TCP ports %1 and %2 to this computer by hand.</source>
            <translation>Router nie otworzył portów %1 i %2. Przekieruj ręcznie porty TCP %1 i %2 na ten komputer.</translation>
        </message>
        <message>
            <source>end point</source>
            <translation>punkt końcowy</translation>
        </message>
        <message>
            <source>hit</source>
            <translation>trafienie</translation>
        </message>
        <message>
            <source>miss</source>
            <translation>pudło</translation>
        </message>
        <message>
            <source>unknown</source>
            <translation>nieznane</translation>
        </message>
        <message>
            <source>water</source>
            <translation>woda</translation>
        </message>
        <message>
            <source>your %1</source>
            <translation>twój %1</translation>
        </message>
    </context>
</TS>
