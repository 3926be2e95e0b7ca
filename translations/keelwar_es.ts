<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
    <context>
        <name>KeelWar</name>
        <message>
            <source>%1 are you ready?</source>
            <translation>%1, ¿todo listo?</translation>
        </message>
        <message>
            <source>%1 is back. The game goes on.</source>
            <translation>%1 ha vuelto. La partida continúa.</translation>
        </message>
        <message>
            <source>%1 left the game.</source>
            <translation>%1 ha dejado la partida.</translation>
        </message>
        <message>
            <source>%1 place your ships.</source>
            <translation>%1, coloca tus barcos.</translation>
        </message>
        <message>
            <source>%1 saved the game and left.</source>
            <translation>%1 ha guardado la partida y se ha ido.</translation>
        </message>
        <message>
            <source>%1 select the end point for your %2.</source>
            <translation>%1, elige la casilla final de tu %2.</translation>
        </message>
        <message>
            <source>%1 you are the winner!</source>
            <translation>¡%1, has ganado!</translation>
        </message>
        <message>
            <source>%1 you have been defeated!</source>
            <translation>¡%1, has perdido!</translation>
        </message>
        <message>
            <source>%1 you must select a ship first!</source>
            <translation>¡%1, primero elige un barco!</translation>
        </message>
        <message>
            <source>%1 you sunk %2s %3!</source>
            <translation>¡%1, has hundido el %3 de %2!</translation>
        </message>
        <message>
            <source>%1s %2</source>
            <translation>%2 de %1</translation>
        </message>
        <message>
            <source>&amp;About</source>
            <translation>&amp;Acerca de</translation>
        </message>
        <message>
            <source>&amp;Connect</source>
            <translation>&amp;Conectar</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>&amp;Archivo</translation>
        </message>
        <message>
            <source>&amp;Give Up</source>
            <translation>A&amp;bandonar</translation>
        </message>
        <message>
            <source>&amp;Join a Friends Game</source>
            <translation>&amp;Unirse a un amigo</translation>
        </message>
        <message>
            <source>&amp;Language</source>
            <translation>&amp;Idioma</translation>
        </message>
        <message>
            <source>&amp;Load Game</source>
            <translation>&amp;Cargar partida</translation>
        </message>
        <message>
            <source>&amp;Music</source>
            <translation>&amp;Música</translation>
        </message>
        <message>
            <source>&amp;New Game</source>
            <translation>&amp;Nueva partida</translation>
        </message>
        <message>
            <source>&amp;Options</source>
            <translation>&amp;Opciones</translation>
        </message>
        <message>
            <source>&amp;Quit</source>
            <translation>&amp;Salir</translation>
        </message>
        <message>
            <source>&amp;Save Game</source>
            <translation>&amp;Guardar partida</translation>
        </message>
        <message>
            <source>&amp;Send</source>
            <translation>&amp;Enviar</translation>
        </message>
        <message>
            <source>&amp;Top Scores</source>
            <translation>&amp;Récords</translation>
        </message>
        <message>
            <source>&amp;Try Now</source>
            <translation>&amp;Reintentar</translation>
        </message>
        <message>
            <source>A program that is not in this game tried to connect and was refused.</source>
            <translation>Un programa ajeno a esta partida intentó conectarse y fue rechazado.</translation>
        </message>
        <message>
            <source>Address already in use</source>
            <translation>La dirección ya está en uso</translation>
        </message>
        <message>
            <source>Aircraft Carrier</source>
            <translation>Portaaviones</translation>
        </message>
        <message>
            <source>All your ships are placed.  Press Done Placing.</source>
            <translation>Todos tus barcos están colocados. Pulsa Listo.</translation>
        </message>
        <message>
            <source>An invalid message from the opponent was ignored.</source>
            <translation>Se ignoró un mensaje no válido del rival.</translation>
        </message>
        <message>
            <source>Are you sure.  This will end your current game?</source>
            <translation>¿Seguro que quieres continuar? Esto terminará la partida actual.</translation>
        </message>
        <message>
            <source>As the Desktop</source>
            <translation>Idioma del sistema</translation>
        </message>
        <message>
            <source>C&amp;ancel</source>
            <translation>C&amp;ancelar</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Canceled.</source>
            <translation>Cancelado.</translation>
        </message>
        <message>
            <source>Cannot assign requested address</source>
            <translation>Dirección no asignable</translation>
        </message>
        <message>
            <source>Cannot connect.  Invalid IP, or opponent is not available.</source>
            <translation>No se puede conectar. La IP no es válida o el rival no está disponible.</translation>
        </message>
        <message>
            <source>Cannot find %1.</source>
            <translation>No se encuentra %1.</translation>
        </message>
        <message>
            <source>Cannot load the picture "%1".</source>
            <translation>No se puede cargar la imagen "%1".</translation>
        </message>
        <message>
            <source>Cannot wait for your opponent to connect.</source>
            <translation>No se puede esperar a que tu rival se conecte.</translation>
        </message>
        <message>
            <source>Cannot write the score file "%1" (%2). The win is kept only until Keel War closes.</source>
            <translation>No se puede escribir el archivo de puntuaciones "%1" (%2). La victoria solo se guarda hasta que se cierre Keel War.</translation>
        </message>
        <message>
            <source>Carrier</source>
            <translation>Portahelicópteros</translation>
        </message>
        <message>
            <source>Chat</source>
            <translation>Chat</translation>
        </message>
        <message>
            <source>Chat log</source>
            <translation>Historial del chat</translation>
        </message>
        <message>
            <source>Click on File or press F8 to start new game.</source>
            <translation>Haz clic en Archivo o pulsa F8 para empezar una partida nueva.</translation>
        </message>
        <message>
            <source>Click on the menu to place your ship(s).  Select Done when finished.</source>
            <translation>Haz clic en el menú para colocar tus barcos. Pulsa Listo al terminar.</translation>
        </message>
        <message>
            <source>Congratulations</source>
            <translation>Felicidades</translation>
        </message>
        <message>
            <source>Connecting...</source>
            <translation>Conectando...</translation>
        </message>
        <message>
            <source>Connection Problem : Cannot connect!</source>
            <translation>Problema de conexión: ¡no se puede conectar!</translation>
        </message>
        <message>
            <source>Connection Problem : Cannot wait for opponent!</source>
            <translation>Problema de conexión: ¡no se puede esperar al rival!</translation>
        </message>
        <message>
            <source>Connection Problem : Disconnected!</source>
            <translation>Problema de conexión: ¡desconectado!</translation>
        </message>
        <message>
            <source>Connection lost. Waiting for %1 to come back.</source>
            <translation>Conexión perdida. Esperando a que %1 vuelva.</translation>
        </message>
        <message>
            <source>Connection problem detected.  You are no longer connected.</source>
            <translation>Se detectó un problema de conexión. La conexión se ha cortado.</translation>
        </message>
        <message>
            <source>Connection refused</source>
            <translation>Conexión rechazada</translation>
        </message>
        <message>
            <source>Connection reset by peer</source>
            <translation>Conexión reiniciada</translation>
        </message>
        <message>
            <source>Connection timed out</source>
            <translation>Tiempo de espera agotado</translation>
        </message>
        <message>
            <source>Destroyer</source>
            <translation>Destructor</translation>
        </message>
        <message>
            <source>Disconnected</source>
            <translation>Desconectado</translation>
        </message>
        <message>
            <source>Disk full</source>
            <translation>Disco lleno</translation>
        </message>
        <message>
            <source>Done Placing</source>
            <translation>Listo</translation>
        </message>
        <message>
            <source>End Turn</source>
            <translation>Fin del turno</translation>
        </message>
        <message>
            <source>Enter PlayerName:</source>
            <translation>Nombre del jugador:</translation>
        </message>
        <message>
            <source>Enter friends IP to join.</source>
            <translation>Escribe la IP de tu amigo para unirte.</translation>
        </message>
        <message>
            <source>Enter friends IP to join:</source>
            <translation>Escribe la IP de tu amigo para unirte:</translation>
        </message>
        <message>
            <source>Enter message below to post message.</source>
            <translation>Escribe tu mensaje abajo para enviarlo.</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>File access denied</source>
            <translation>Acceso al archivo denegado</translation>
        </message>
        <message>
            <source>File not found</source>
            <translation>Archivo no encontrado</translation>
        </message>
        <message>
            <source>File saved as: </source>
            <translation>Archivo guardado como: </translation>
        </message>
        <message>
            <source>FilePos at end of read: </source>
            <translation>Posición del archivo al terminar de leer: </translation>
        </message>
        <message>
            <source>FilePos at open: </source>
            <translation>Posición del archivo al abrir: </translation>
        </message>
        <message>
            <source>For your opponent to connect he or she must have your IP number.  </source>
            <translation>Para conectarse, tu rival necesita tu dirección IP.  </translation>
        </message>
        <message>
            <source>Friend's IP :</source>
            <translation>IP amigo:</translation>
        </message>
        <message>
            <source>Friend's IP address</source>
            <translation>Dirección IP del amigo</translation>
        </message>
        <message>
            <source>Game Loaded.</source>
            <translation>Partida cargada.</translation>
        </message>
        <message>
            <source>Game Saved.</source>
            <translation>Partida guardada.</translation>
        </message>
        <message>
            <source>Game Type</source>
            <translation>Tipo de partida</translation>
        </message>
        <message>
            <source>Games on your network:</source>
            <translation>Partidas en tu red:</translation>
        </message>
        <message>
            <source>Give this to your friend so they can join your game!</source>
            <translation>¡Dásela a tu amigo para que pueda unirse a tu partida!</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Ayuda</translation>
        </message>
        <message>
            <source>High Scores..LOSER!</source>
            <translation>Récords..¡PAQUETE!</translation>
        </message>
        <message>
            <source>High scores</source>
            <translation>Mejores puntuaciones</translation>
        </message>
        <message>
            <source>Hit!</source>
            <translation>¡Tocado!</translation>
        </message>
        <message>
            <source>Host not found</source>
            <translation>No se encontró el host</translation>
        </message>
        <message>
            <source>I/O error %1</source>
            <translation>Error de E/S %1</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>Información</translation>
        </message>
        <message>
            <source>Internet Game</source>
            <translation>Partida online</translation>
        </message>
        <message>
            <source>Invalid filename</source>
            <translation>Nombre de archivo no válido</translation>
        </message>
        <message>
            <source>Invalid numeric input</source>
            <translation>Entrada numérica no válida</translation>
        </message>
        <message>
            <source>Join Again</source>
            <translation>Volver a unirse</translation>
        </message>
        <message>
            <source>Keel War speaks the language chosen from its next start.</source>
            <translation>Keel War usará el idioma elegido a partir del próximo inicio.</translation>
        </message>
        <message>
            <source>KeelWar</source>
            <translation>KeelWar</translation>
        </message>
        <message>
            <source>KeelWar Files</source>
            <translation>Archivos de KeelWar</translation>
        </message>
        <message>
            <source>KeelWar Games</source>
            <translation>Partidas de KeelWar</translation>
        </message>
        <message>
            <source>KeelWar Internet Games</source>
            <translation>Partidas online de KeelWar</translation>
        </message>
        <message>
            <source>Keelwar</source>
            <translation>Keelwar</translation>
        </message>
        <message>
            <source>Keelwar - New Game</source>
            <translation>Keelwar - Nueva partida</translation>
        </message>
        <message>
            <source>Keelwar cannot wait for your opponent to connect.</source>
            <translation>Keelwar no puede esperar a que tu rival se conecte.</translation>
        </message>
        <message>
            <source>Keelwar is now waiting for your opponent to connect.   </source>
            <translation>Keelwar está esperando a que tu rival se conecte.   </translation>
        </message>
        <message>
            <source>Let us Play</source>
            <translation>¡A jugar!</translation>
        </message>
        <message>
            <source>Lines typed while the connection was down were not sent.</source>
            <translation>No se enviaron las líneas escritas mientras no había conexión.</translation>
        </message>
        <message>
            <source>Listening...</source>
            <translation>Esperando conexión...</translation>
        </message>
        <message>
            <source>Local network search is not available.</source>
            <translation>Búsqueda en red local no disponible.</translation>
        </message>
        <message>
            <source>Message</source>
            <translation>Mensaje</translation>
        </message>
        <message>
            <source>Message too long</source>
            <translation>Mensaje demasiado largo</translation>
        </message>
        <message>
            <source>Missed.</source>
            <translation>Agua.</translation>
        </message>
        <message>
            <source>Multi Player</source>
            <translation>Dos jugadores</translation>
        </message>
        <message>
            <source>Multi Player Game</source>
            <translation>Partida de dos jugadores</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nombre</translation>
        </message>
        <message>
            <source>No buffer space available</source>
            <translation>No hay espacio de búfer disponible</translation>
        </message>
        <message>
            <source>No route to host</source>
            <translation>No hay ruta al host</translation>
        </message>
        <message>
            <source>Notice</source>
            <translation>Aviso</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Online</source>
            <translation>Conectado</translation>
        </message>
        <message>
            <source>Open Ship Data</source>
            <translation>Abrir datos de la flota</translation>
        </message>
        <message>
            <source>Operation not supported</source>
            <translation>Operación no admitida</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>Opciones</translation>
        </message>
        <message>
            <source>Permission denied</source>
            <translation>Permiso denegado</translation>
        </message>
        <message>
            <source>Place Ships</source>
            <translation>Colocar barcos</translation>
        </message>
        <message>
            <source>Place for me</source>
            <translation>Colocar al azar</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Jugar</translation>
        </message>
        <message>
            <source>Player 1's board</source>
            <translation>Tablero del jugador 1</translation>
        </message>
        <message>
            <source>Player 2's board</source>
            <translation>Tablero del jugador 2</translation>
        </message>
        <message>
            <source>Please enter player ones name: </source>
            <translation>Escribe el nombre del jugador 1: </translation>
        </message>
        <message>
            <source>Please enter player twos name: </source>
            <translation>Escribe el nombre del jugador 2: </translation>
        </message>
        <message>
            <source>Please enter your name: </source>
            <translation>Escribe tu nombre: </translation>
        </message>
        <message>
            <source>Please wait...</source>
            <translation>Espera un momento...</translation>
        </message>
        <message>
            <source>Press Play to start the game.</source>
            <translation>Pulsa Jugar para empezar la partida.</translation>
        </message>
        <message>
            <source>Read beyond end of file</source>
            <translation>Lectura más allá del final del archivo</translation>
        </message>
        <message>
            <source>Ready.</source>
            <translation>Listo.</translation>
        </message>
        <message>
            <source>Save Ship Data As</source>
            <translation>Guardar datos de la flota como</translation>
        </message>
        <message>
            <source>Saving Game...</source>
            <translation>Guardando partida...</translation>
        </message>
        <message>
            <source>Sharper &amp;Battle Bob</source>
            <translation>&amp;Battle Bob más astuto</translation>
        </message>
        <message>
            <source>Single Player</source>
            <translation>Un jugador</translation>
        </message>
        <message>
            <source>Single Player Game</source>
            <translation>Partida de un jugador</translation>
        </message>
        <message>
            <source>Single Player Game against the sharper Battle Bob</source>
            <translation>Partida de un jugador contra el Battle Bob más astuto</translation>
        </message>
        <message>
            <source>Software caused connection abort</source>
            <translation>Conexión abortada</translation>
        </message>
        <message>
            <source>Sound &amp;Effects</source>
            <translation>&amp;Efectos de sonido</translation>
        </message>
        <message>
            <source>Start New Game</source>
            <translation>Nueva partida</translation>
        </message>
        <message>
            <source>Start a &amp;New Game</source>
            <translation>Crear &amp;nueva partida</translation>
        </message>
        <message>
            <source>Submarine</source>
            <translation>Submarino</translation>
        </message>
        <message>
            <source>The connection dropped. The game waits up to 10 minutes for %1 to come back.</source>
            <translation>Se cortó la conexión. La partida esperará hasta 10 minutos a que %1 vuelva.</translation>
        </message>
        <message>
            <source>The other program answered a shot falsely. The game is over.</source>
            <translation>El otro programa dio una respuesta falsa a un disparo. La partida ha terminado.</translation>
        </message>
        <message>
            <source>The other program did not say that its ship was sunk. The game is over.</source>
            <translation>El otro programa no indicó que su barco había sido hundido. La partida ha terminado.</translation>
        </message>
        <message>
            <source>The other program is in another game, so it was refused.</source>
            <translation>El otro programa está en otra partida, así que fue rechazado.</translation>
        </message>
        <message>
            <source>The other program left before its fleet could be checked. The game is over.</source>
            <translation>El otro programa se fue antes de que se pudiera comprobar su flota. La partida ha terminado.</translation>
        </message>
        <message>
            <source>The other program placed a fleet that breaks the rules. The game is over.</source>
            <translation>El otro programa colocó una flota que incumple las reglas. La partida ha terminado.</translation>
        </message>
        <message>
            <source>The other program sent a message that no fair game has. The game is over.</source>
            <translation>El otro programa envió un mensaje que no existe en una partida limpia. La partida ha terminado.</translation>
        </message>
        <message>
            <source>The other program's answer does not match the fleet it placed. The game is over.</source>
            <translation>La respuesta del otro programa no coincide con la flota que colocó. La partida ha terminado.</translation>
        </message>
        <message>
            <source>The other program's record of this game differs from this one. The game is over.</source>
            <translation>El otro programa guarda otro registro de esta partida. La partida ha terminado.</translation>
        </message>
        <message>
            <source>The settings file cannot be written, so Keel War keeps its language.</source>
            <translation>No se puede escribir el archivo de configuración, así que Keel War mantiene su idioma.</translation>
        </message>
        <message>
            <source>This file holds %1's side of the game: %2 is the host, %3 the joiner.</source>
            <translation>Este archivo tiene el lado de %1: %2 es el anfitrión, %3 el invitado.</translation>
        </message>
        <message>
            <source>This file is not a Keel War saved game.</source>
            <translation>Este archivo no es una partida guardada de Keel War.</translation>
        </message>
        <message>
            <source>This file is not an internet game that can go on.</source>
            <translation>Este archivo no es una partida online que se pueda continuar.</translation>
        </message>
        <message>
            <source>This game is private. Your friend's window shows the same code: %1</source>
            <translation>Esta partida es privada. La ventana de tu amigo muestra el mismo código: %1</translation>
        </message>
        <message>
            <source>To connect to a friends game you must enter their IP address.             To get their IP address you will have to contact them.</source>
            <translation>Para unirte a la partida de un amigo, escribe su dirección IP. Si no la sabes, pregúntasela.</translation>
        </message>
        <message>
            <source>To:</source>
            <translation>Para:</translation>
        </message>
        <message>
            <source>Too many open files</source>
            <translation>Demasiados archivos abiertos</translation>
        </message>
        <message>
            <source>View High Scores</source>
            <translation>Ver récords</translation>
        </message>
        <message>
            <source>Waiting</source>
            <translation>Esperando</translation>
        </message>
        <message>
            <source>Waiting for %1 to finish placing</source>
            <translation>Esperando a que %1 termine de colocar sus barcos</translation>
        </message>
        <message>
            <source>Waiting for %1 to fire.</source>
            <translation>Esperando a que %1 dispare.</translation>
        </message>
        <message>
            <source>Waiting for %1 to load this game too.</source>
            <translation>Esperando a que %1 también cargue esta partida.</translation>
        </message>
        <message>
            <source>You have already shot there!</source>
            <translation>¡Ya has disparado ahí!</translation>
        </message>
        <message>
            <source>You must place ALL your ships.</source>
            <translation>Tienes que colocar TODOS tus barcos.</translation>
        </message>
        <message>
            <source>Your IP :</source>
            <translation>Tu IP:</translation>
        </message>
        <message>
            <source>Your message</source>
            <translation>Tu mensaje</translation>
        </message>
        <message>
            <source>Your router did not open ports %1 and %2. Forward TCP ports %1 and %2 to this computer by hand.</source>
            <translation>Tu router no abrió los puertos %1 y %2. Redirige a mano los puertos TCP %1 y %2 a este equipo.</translation>
        </message>
        <message>
            <source>end point</source>
            <translation>casilla final</translation>
        </message>
        <message>
            <source>hit</source>
            <translation>tocado</translation>
        </message>
        <message>
            <source>miss</source>
            <translation>fallo</translation>
        </message>
        <message>
            <source>unknown</source>
            <translation>desconocido</translation>
        </message>
        <message>
            <source>water</source>
            <translation>agua</translation>
        </message>
        <message>
            <source>your %1</source>
            <translation>tu %1</translation>
        </message>
    </context>
</TS>
