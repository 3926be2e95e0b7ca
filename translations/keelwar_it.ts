<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
    <context>
        <name>KeelWar</name>
        <message>
            <source>%1 are you ready?</source>
            <translation>%1, tocca a te!</translation>
        </message>
        <message>
            <source>%1 is back. The game goes on.</source>
            <translation>%1 è di nuovo in linea. La partita continua.</translation>
        </message>
        <message>
            <source>%1 left the game.</source>
            <translation>%1 ha lasciato la partita.</translation>
        </message>
        <message>
            <source>%1 place your ships.</source>
            <translation>%1, posiziona le tue navi.</translation>
        </message>
        <message>
            <source>%1 saved the game and left.</source>
            <translation>%1 ha salvato la partita ed è uscito.</translation>
        </message>
        <message>
            <source>%1 select the end point for your %2.</source>
            <translation>%1, scegli l'altra estremità della nave: %2.</translation>
        </message>
        <message>
            <source>%1 you are the winner!</source>
            <translation>%1, hai vinto!</translation>
        </message>
        <message>
            <source>%1 you have been defeated!</source>
            <translation>%1, hai perso!</translation>
        </message>
        <message>
            <source>%1 you must select a ship first!</source>
            <translation>%1, prima devi scegliere una nave!</translation>
        </message>
        <message>
            <source>%1 you sunk %2s %3!</source>
            <translation>%1, hai affondato una nave di %2: %3!</translation>
        </message>
        <message>
            <source>%1s %2</source>
            <translation>%2 di %1</translation>
        </message>
        <message>
            <source>&amp;About</source>
            <translation>&amp;Informazioni</translation>
        </message>
        <message>
            <source>&amp;Connect</source>
            <translation>&amp;Connetti</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>&amp;File</translation>
        </message>
        <message>
            <source>&amp;Give Up</source>
            <translation>&amp;Abbandona</translation>
        </message>
        <message>
            <source>&amp;Join a Friends Game</source>
            <translation>&amp;Unisciti a un amico</translation>
        </message>
        <message>
            <source>&amp;Language</source>
            <translation>&amp;Lingua</translation>
        </message>
        <message>
            <source>&amp;Load Game</source>
            <translation>&amp;Carica partita</translation>
        </message>
        <message>
            <source>&amp;Music</source>
            <translation>&amp;Musica</translation>
        </message>
        <message>
            <source>&amp;New Game</source>
            <translation>&amp;Nuova partita</translation>
        </message>
        <message>
            <source>&amp;Options</source>
            <translation>&amp;Opzioni</translation>
        </message>
        <message>
            <source>&amp;Quit</source>
            <translation>&amp;Esci</translation>
        </message>
        <message>
            <source>&amp;Save Game</source>
            <translation>&amp;Salva partita</translation>
        </message>
        <message>
            <source>&amp;Send</source>
            <translation>&amp;Invia</translation>
        </message>
        <message>
            <source>&amp;Top Scores</source>
            <translation>&amp;Migliori punteggi</translation>
        </message>
        <message>
            <source>&amp;Try Now</source>
            <translation>&amp;Riprova</translation>
        </message>
        <message>
            <source>A program that is not in this game tried to connect and was refused.</source>
            <translation>Un programma estraneo a questa partita ha tentato di connettersi ed è stato rifiutato.</translation>
        </message>
        <message>
            <source>Address already in use</source>
            <translation>Indirizzo già in uso</translation>
        </message>
        <message>
            <source>Aircraft Carrier</source>
            <translation>Portaerei</translation>
        </message>
        <message>
            <source>All your ships are placed.  Press Done Placing.</source>
            <translation>Tutte le tue navi sono posizionate. Premi Fatto.</translation>
        </message>
        <message>
            <source>An invalid message from the opponent was ignored.</source>
            <translation>Un messaggio non valido dell'avversario è stato ignorato.</translation>
        </message>
        <message>
            <source>Are you sure.  This will end your current game?</source>
            <translation>La partita in corso verrà chiusa. Vuoi continuare?</translation>
        </message>
        <message>
            <source>As the Desktop</source>
            <translation>Lingua del sistema</translation>
        </message>
        <message>
            <source>C&amp;ancel</source>
            <translation>&amp;Annulla</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>Canceled.</source>
            <translation>Annullato.</translation>
        </message>
        <message>
            <source>Cannot assign requested address</source>
            <translation>Indirizzo non assegnabile</translation>
        </message>
        <message>
            <source>Cannot connect.  Invalid IP, or opponent is not available.</source>
            <translation>Impossibile connettersi. IP non valido o avversario non disponibile.</translation>
        </message>
        <message>
            <source>Cannot find %1.</source>
            <translation>Impossibile trovare %1.</translation>
        </message>
        <message>
            <source>Cannot load the picture "%1".</source>
            <translation>Impossibile caricare l'immagine "%1".</translation>
        </message>
        <message>
            <source>Cannot wait for your opponent to connect.</source>
            <translation>Impossibile attendere la connessione dell'avversario.</translation>
        </message>
        <message>
            <source>Cannot write the score file "%1" (%2). The win is kept only until Keel War closes.</source>
            <translation>Impossibile scrivere il file dei punteggi "%1" (%2). La vittoria resta solo finché Keel War non viene chiuso.</translation>
        </message>
        <message>
            <source>Carrier</source>
            <translation>Nave da trasporto</translation>
        </message>
        <message>
            <source>Chat</source>
            <translation>Chat</translation>
        </message>
        <message>
            <source>Chat log</source>
            <translation>Cronologia della chat</translation>
        </message>
        <message>
            <source>Click on File or press F8 to start new game.</source>
            <translation>Fai clic su File o premi F8 per iniziare una nuova partita.</translation>
        </message>
        <message>
            <source>Click on the menu to place your ship(s).  Select Done when finished.</source>
            <translation>Fai clic sul menu per posizionare le navi. Premi Fatto quando hai finito.</translation>
        </message>
        <message>
            <source>Congratulations</source>
            <translation>Congratulazioni</translation>
        </message>
        <message>
            <source>Connecting...</source>
            <translation>Connessione in corso...</translation>
        </message>
        <message>
            <source>Connection Problem : Cannot connect!</source>
            <translation>Problema di connessione: impossibile connettersi!</translation>
        </message>
        <message>
            <source>Connection Problem : Cannot wait for opponent!</source>
            <translation>Problema di connessione: impossibile attendere l'avversario!</translation>
        </message>
        <message>
            <source>Connection Problem : Disconnected!</source>
            <translation>Problema di connessione: disconnesso!</translation>
        </message>
        <message>
            <source>Connection lost. Waiting for %1 to come back.</source>
            <translation>Connessione persa. In attesa del ritorno di %1.</translation>
        </message>
        <message>
            <source>Connection problem detected.  You are no longer connected.</source>
            <translation>Rilevato un problema di connessione. La connessione si è interrotta.</translation>
        </message>
        <message>
            <source>Connection refused</source>
            <translation>Connessione rifiutata</translation>
        </message>
        <message>
            <source>Connection reset by peer</source>
            <translation>Connessione interrotta</translation>
        </message>
        <message>
            <source>Connection timed out</source>
            <translation>Tempo di connessione scaduto</translation>
        </message>
        <message>
            <source>Destroyer</source>
            <translation>Cacciatorpediniere</translation>
        </message>
        <message>
            <source>Disconnected</source>
            <translation>Disconnesso</translation>
        </message>
        <message>
            <source>Disk full</source>
            <translation>Disco pieno</translation>
        </message>
        <message>
            <source>Done Placing</source>
            <translation>Fatto</translation>
        </message>
        <message>
            <source>End Turn</source>
            <translation>Fine turno</translation>
        </message>
        <message>
            <source>Enter PlayerName:</source>
            <translation>Nome del giocatore:</translation>
        </message>
        <message>
            <source>Enter friends IP to join.</source>
            <translation>Inserisci l'IP del tuo amico.</translation>
        </message>
        <message>
            <source>Enter friends IP to join:</source>
            <translation>Inserisci l'IP del tuo amico:</translation>
        </message>
        <message>
            <source>Enter message below to post message.</source>
            <translation>Scrivi qui sotto il messaggio da inviare.</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Errore</translation>
        </message>
        <message>
            <source>File access denied</source>
            <translation>Accesso al file negato</translation>
        </message>
        <message>
            <source>File not found</source>
            <translation>File non trovato</translation>
        </message>
        <message>
            <source>File saved as: </source>
            <translation>File salvato come: </translation>
        </message>
        <message>
            <source>FilePos at end of read: </source>
            <translation>Posizione nel file a fine lettura: </translation>
        </message>
        <message>
            <source>FilePos at open: </source>
            <translation>Posizione nel file all'apertura: </translation>
        </message>
        <message>
            <source>For your opponent to connect he or she must have your IP number.  </source>
            <translation>Per connettersi, il tuo avversario deve conoscere il tuo indirizzo IP. </translation>
        </message>
        <message>
            <source>Friend's IP :</source>
            <translation>IP amico:</translation>
        </message>
        <message>
            <source>Friend's IP address</source>
            <translation>Indirizzo IP dell'amico</translation>
        </message>
        <message>
            <source>Game Loaded.</source>
            <translation>Partita caricata.</translation>
        </message>
        <message>
            <source>Game Saved.</source>
            <translation>Partita salvata.</translation>
        </message>
        <message>
            <source>Game Type</source>
            <translation>Tipo di partita</translation>
        </message>
        <message>
            <source>Games on your network:</source>
            <translation>Partite sulla tua rete:</translation>
        </message>
        <message>
            <source>Give this to your friend so they can join your game!</source>
            <translation>Comunicalo al tuo amico, così potrà unirsi alla tua partita!</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Aiuto</translation>
        </message>
        <message>
            <source>High Scores..LOSER!</source>
            <translation>Record..SCHIAPPA!</translation>
        </message>
        <message>
            <source>High scores</source>
            <translation>Punteggi migliori</translation>
        </message>
        <message>
            <source>Hit!</source>
            <translation>Colpito!</translation>
        </message>
        <message>
            <source>Host not found</source>
            <translation>Host non trovato</translation>
        </message>
        <message>
            <source>I/O error %1</source>
            <translation>Errore di I/O %1</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>Informazioni</translation>
        </message>
        <message>
            <source>Internet Game</source>
            <translation>Partita online</translation>
        </message>
        <message>
            <source>Invalid filename</source>
            <translation>Nome file non valido</translation>
        </message>
        <message>
            <source>Invalid numeric input</source>
            <translation>Input numerico non valido</translation>
        </message>
        <message>
            <source>Join Again</source>
            <translation>Rientra in partita</translation>
        </message>
        <message>
            <source>Keel War speaks the language chosen from its next start.</source>
            <translation>Keel War userà la lingua scelta dal prossimo avvio.</translation>
        </message>
        <message>
            <source>KeelWar</source>
            <translation>KeelWar</translation>
        </message>
        <message>
            <source>KeelWar Files</source>
            <translation>File di KeelWar</translation>
        </message>
        <message>
            <source>KeelWar Games</source>
            <translation>Partite di KeelWar</translation>
        </message>
        <message>
            <source>KeelWar Internet Games</source>
            <translation>Partite online di KeelWar</translation>
        </message>
        <message>
            <source>Keelwar</source>
            <translation>Keelwar</translation>
        </message>
        <message>
            <source>Keelwar - New Game</source>
            <translation>Keelwar - Nuova partita</translation>
        </message>
        <message>
            <source>Keelwar cannot wait for your opponent to connect.</source>
            <translation>Keelwar non può attendere la connessione dell'avversario.</translation>
        </message>
        <message>
            <source>Keelwar is now waiting for your opponent to connect.   </source>
            <translation>Keelwar è in attesa della connessione dell'avversario. </translation>
        </message>
        <message>
            <source>Let us Play</source>
            <translation>Che la battaglia abbia inizio!</translation>
        </message>
        <message>
            <source>Lines typed while the connection was down were not sent.</source>
            <translation>Le righe scritte mentre la connessione era interrotta non sono state inviate.</translation>
        </message>
        <message>
            <source>Listening...</source>
            <translation>In ascolto...</translation>
        </message>
        <message>
            <source>Local network search is not available.</source>
            <translation>Ricerca nella rete locale non disponibile.</translation>
        </message>
        <message>
            <source>Message</source>
            <translation>Messaggio</translation>
        </message>
        <message>
            <source>Message too long</source>
            <translation>Messaggio troppo lungo</translation>
        </message>
        <message>
            <source>Missed.</source>
            <translation>Acqua.</translation>
        </message>
        <message>
            <source>Multi Player</source>
            <translation>Multigiocatore</translation>
        </message>
        <message>
            <source>Multi Player Game</source>
            <translation>Partita multigiocatore</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nome</translation>
        </message>
        <message>
            <source>No buffer space available</source>
            <translation>Spazio del buffer esaurito</translation>
        </message>
        <message>
            <source>No route to host</source>
            <translation>Nessun instradamento per l'host</translation>
        </message>
        <message>
            <source>Notice</source>
            <translation>Avviso</translation>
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
            <translation>Apri partita</translation>
        </message>
        <message>
            <source>Operation not supported</source>
            <translation>Operazione non supportata</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>Opzioni</translation>
        </message>
        <message>
            <source>Permission denied</source>
            <translation>Permesso negato</translation>
        </message>
        <message>
            <source>Place Ships</source>
            <translation>Posiziona le navi</translation>
        </message>
        <message>
            <source>Place for me</source>
            <translation>Posiziona per me</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Gioca</translation>
        </message>
        <message>
            <source>Player 1's board</source>
            <translation>Griglia del giocatore 1</translation>
        </message>
        <message>
            <source>Player 2's board</source>
            <translation>Griglia del giocatore 2</translation>
        </message>
        <message>
            <source>Please enter player ones name: </source>
            <translation>Inserisci il nome del giocatore 1: </translation>
        </message>
        <message>
            <source>Please enter player twos name: </source>
            <translation>Inserisci il nome del giocatore 2: </translation>
        </message>
        <message>
            <source>Please enter your name: </source>
            <translation>Inserisci il tuo nome: </translation>
        </message>
        <message>
            <source>Please wait...</source>
            <translation>Attendi...</translation>
        </message>
        <message>
            <source>Press Play to start the game.</source>
            <translation>Premi Gioca per iniziare la partita.</translation>
        </message>
        <message>
            <source>Read beyond end of file</source>
            <translation>Lettura oltre la fine del file</translation>
        </message>
        <message>
            <source>Ready.</source>
            <translation>Pronto.</translation>
        </message>
        <message>
            <source>Save Ship Data As</source>
            <translation>Salva partita con nome</translation>
        </message>
        <message>
            <source>Saving Game...</source>
            <translation>Salvataggio della partita...</translation>
        </message>
        <message>
            <source>Sharper &amp;Battle Bob</source>
            <translation>&amp;Battle Bob più astuto</translation>
        </message>
        <message>
            <source>Single Player</source>
            <translation>Un giocatore</translation>
        </message>
        <message>
            <source>Single Player Game</source>
            <translation>Partita a un giocatore</translation>
        </message>
        <message>
            <source>Single Player Game against the sharper Battle Bob</source>
            <translation>Partita a un giocatore contro un Battle Bob più astuto</translation>
        </message>
        <message>
            <source>Software caused connection abort</source>
            <translation>Connessione interrotta dal software</translation>
        </message>
        <message>
            <source>Sound &amp;Effects</source>
            <translation>&amp;Effetti sonori</translation>
        </message>
        <message>
            <source>Start New Game</source>
            <translation>Nuova partita</translation>
        </message>
        <message>
            <source>Start a &amp;New Game</source>
            <translation>Crea una &amp;nuova partita</translation>
        </message>
        <message>
            <source>Submarine</source>
            <translation>Sottomarino</translation>
        </message>
        <message>
            <source>The connection dropped. The game waits up to 10 minutes for %1 to come back.</source>
            <translation>La connessione si è interrotta. La partita attende fino a 10 minuti il ritorno di %1.</translation>
        </message>
        <message>
            <source>The other program answered a shot falsely. The game is over.</source>
            <translation>L'altro programma ha dato una risposta falsa a un colpo. La partita è finita.</translation>
        </message>
        <message>
            <source>The other program did not say that its ship was sunk. The game is over.</source>
            <translation>L'altro programma non ha segnalato che la sua nave era affondata. La partita è finita.</translation>
        </message>
        <message>
            <source>The other program is in another game, so it was refused.</source>
            <translation>L'altro programma è in un'altra partita, quindi è stato rifiutato.</translation>
        </message>
        <message>
            <source>The other program left before its fleet could be checked. The game is over.</source>
            <translation>L'altro programma è uscito prima che la sua flotta potesse essere verificata. La partita è finita.</translation>
        </message>
        <message>
            <source>The other program placed a fleet that breaks the rules. The game is over.</source>
            <translation>L'altro programma ha schierato una flotta che viola le regole. La partita è finita.</translation>
        </message>
        <message>
            <source>The other program sent a message that no fair game has. The game is over.</source>
            <translation>L'altro programma ha inviato un messaggio impossibile in una partita leale. La partita è finita.</translation>
        </message>
        <message>
            <source>The other program's answer does not match the fleet it placed. The game is over.</source>
            <translation>La risposta dell'altro programma non corrisponde alla flotta che ha schierato. La partita è finita.</translation>
        </message>
        <message>
            <source>The other program's record of this game differs from this one. The game is over.</source>
            <translation>L'altro programma non ha la stessa cronologia di questa partita. La partita è finita.</translation>
        </message>
        <message>
            <source>The settings file cannot be written, so Keel War keeps its language.</source>
            <translation>Impossibile scrivere il file delle impostazioni, quindi Keel War mantiene la sua lingua.</translation>
        </message>
        <message>
            <source>This file holds %1's side of the game: %2 is the host, %3 the joiner.</source>
            <translation>Questo file contiene la parte di %1: %2 è l'host, %3 l'ospite.</translation>
        </message>
        <message>
            <source>This file is not a Keel War saved game.</source>
            <translation>Questo file non è una partita salvata di Keel War.</translation>
        </message>
        <message>
            <source>This file is not an internet game that can go on.</source>
            <translation>Questo file non è una partita online che si possa riprendere.</translation>
        </message>
        <message>
            <source>This game is private. Your friend's window shows the same code: %1</source>
            <translation>Questa partita è privata. La finestra del tuo amico mostra lo stesso codice: %1</translation>
        </message>
        <message>
            <source>To connect to a friends game you must enter their IP address.             To get their IP address you will have to contact them.</source>
            <translation>Per unirti alla partita di un amico devi inserire il suo indirizzo IP. Per saperlo, dovrai contattarlo.</translation>
        </message>
        <message>
            <source>To:</source>
            <translation>A:</translation>
        </message>
        <message>
            <source>Too many open files</source>
            <translation>Troppi file aperti</translation>
        </message>
        <message>
            <source>View High Scores</source>
            <translation>Vedi punteggi</translation>
        </message>
        <message>
            <source>Waiting</source>
            <translation>In attesa</translation>
        </message>
        <message>
            <source>Waiting for %1 to finish placing</source>
            <translation>In attesa che %1 finisca di posizionare le navi</translation>
        </message>
        <message>
            <source>Waiting for %1 to fire.</source>
            <translation>In attesa che %1 spari.</translation>
        </message>
        <message>
            <source>Waiting for %1 to load this game too.</source>
            <translation>In attesa che anche %1 carichi questa partita.</translation>
        </message>
        <message>
            <source>You have already shot there!</source>
            <translation>Hai già sparato lì!</translation>
        </message>
        <message>
            <source>You must place ALL your ships.</source>
            <translation>Devi posizionare TUTTE le tue navi.</translation>
        </message>
        <message>
            <source>Your IP :</source>
            <translation>Il tuo IP:</translation>
        </message>
        <message>
            <source>Your message</source>
            <translation>Il tuo messaggio</translation>
        </message>
        <message>
            <source>Your router did not open ports %1 and %2. Forward TCP ports %1 and %2 to this computer by hand.</source>
            <translation>Il router non ha aperto le porte %1 e %2. Inoltra a mano le porte TCP %1 e %2 a questo computer.</translation>
        </message>
        <message>
            <source>end point</source>
            <translation>estremità</translation>
        </message>
        <message>
            <source>hit</source>
            <translation>colpito</translation>
        </message>
        <message>
            <source>miss</source>
            <translation>acqua</translation>
        </message>
        <message>
            <source>unknown</source>
            <translation>sconosciuto</translation>
        </message>
        <message>
            <source>water</source>
            <translation>mare</translation>
        </message>
        <message>
            <source>your %1</source>
            <translation>%1 della tua flotta</translation>
        </message>
    </context>
</TS>
