000002&Ayuda
000003&Opciones
000004Acció&n
000005Apagar
000006Cerrar sesión
000007Reiniciar
000008Suspender
000009Hibernar
000010Bloquear la pantalla
000020Mostrar un mensaje
000021Reproducir un sonido
000022Ejecutar un programa
000030E&xaminar...
000031Repetir el &sonido hasta que se detenga
000040&Condición
000042A la hora
000043Tras un intervalo de
000044Cíclicamente, cada
000045Tras cada periodo de inactividad de
000046Pre&definidos
000047&Poner a cero
000048Tras un periodo de inactividad de
000050Opc&iones adicionales
000051Capturar &la pantalla antes de la acción
000052Prote&ger con contraseña:
000054Conservar la config&uración de la tarea
000055Carga del procesador
000060Mostrar la ventana de cuenta atrás
000061Minimizar a la barra de tareas
000062Minimizar a la bandeja
000063Ocultar de la barra de tareas
000070Es&quemas:
000071Accesos di&rectos
000072Acti&var
000075&Eliminar
000076Eliminar &todos
000077&Guardar
000078Guardar &como...
000080&Hora
000095Error
000096No se ha podido guardar el esquema en el archivo:
000098Poner la hora actual
000099Cerrar &Zentor Timer después de la acción
000100Configuración global
000101Idioma
000102Captura de pantalla antes de la acción
000103Un &solo archivo, sobrescrito cada vez
000104Un archivo &nuevo cada vez, en la carpeta:
000105Buscar un archivo
000107Abrir la car&peta de capturas
000110&Aceptar
000111Cancela&r
000113Formato de imagen:
000115Buscar una &versión nueva al iniciar
000116Opciones generales
000117Usar el reloj de &12 horas (AM/PM)
000120Imagen JPEG (*.jpg)
000122Iniciar &minimizado
000125Recordar la posición de la ventana pr&incipal
000126Recordar la posición de la ventana de cuen&ta atrás
000130JPEG
000131Mapa de bits
000135Guardar el esquema como
000136Esquemas de Zentor Timer (*.sch)
000140Modo portátil: el archivo es Image1.jpg en la carpeta Screenshot junto al programa
000141Modo portátil: los archivos van a la carpeta Screenshot junto al programa
000200Elija el archivo de sonido que se reproducirá.
000201Elija el programa que se ejecutará.
000202La acción ocurriría en menos de 2 segundos. Elija una hora posterior o un periodo más largo.
000203No se puede activar la tarea
000204Elija la combinación de teclas que se pulsará.
000220No &mostrar la ventana de resultado
000300Cuenta atrás
000301&Interrumpir
000302El equipo se apagará
000303Se cerrará la sesión
000304El equipo se reiniciará
000305El equipo se suspenderá
000306El equipo hibernará
000307La pantalla se bloqueará
000308Se mostrará un mensaje
000309Se reproducirá un sonido
000310Se ejecutará un programa
000311Se cerrará un programa
000312Copiar el texto al portapapeles
000313Minimizar a la barra de tareas (M)
000314Minimizar a la bandeja (H)
000315Mantener esta ventana encima (T)
000316Pausar o reanudar (P)
000317Inicio o última acción:
000318Fin previsto:
000319Detener el sonido
000320Cerrar Zentor Timer (Q)
000321Mostrar u ocultar la ventana de resultado después de la acción (S)
000322en pausa
000323Tiempo restante. Pulse F para ejecutar la acción ahora.
000324Tiempo restante. Esta tarea está protegida con contraseña.
000400&Mostrar la ventana
000401&Interrumpir la tarea
000402&Cerrar Zentor Timer
000403&Pausar / reanudar
000500Contraseña
000501Introduzca la contraseña de la tarea:
000502Cancelar
000505¡Contraseña incorrecta!
000600Mensaje
000601&Terminar
000602Interrumpir la tarea (no se volverá a ejecutar)
000700Sonido
000701Reproduciendo el archivo de sonido:
000702&Terminar
000703El archivo de sonido no existe:
000800Programa ejecutado
000801Se ha ejecutado el programa:
000802No se ha podido ejecutar el programa:
000803&Terminar
000804Se ha cerrado el programa
000805No se ha podido cerrar el programa
001001&Quitar de la lista
001002&Vaciar la lista
001012Todos los archivos (*.*)
001013Prueba de sonido
001014No se puede reproducir el archivo de sonido. Puede estar dañado o tener un formato no admitido.
001020Elija el programa que se ejecutará
001021Programas y scripts
001050No se han podido eliminar algunos esquemas.
001051Error
001052Eliminar todos los esquemas
001053¿Seguro que desea eliminar todos los esquemas?
001060Página &web
001061¿&Echa en falta una función? Díganoslo
001062Acerca &de Zentor Timer
001063&Buscar actualizaciones
001064&Informar de un problema
001065&Ayuda
001066&Preguntas frecuentes (FAQ)
001067&Historial de cambios
001068&Licencia
001070Se ha creado en el escritorio un acceso directo al esquema.
001071Acceso directo
001072Crear un acceso directo que inicie el esquema seleccionado
001073Se ha creado en la carpeta de inicio automático un acceso directo al esquema.
001074El esquema se iniciará cada vez que inicie sesión.
001090Mantener desactivado el salvapantallas
001091Mientras esta tarea esté activa, el salvapantallas permanecerá desactivado. Interrumpa la tarea para que pueda volver a activarse.
001092El salvapantallas se mantiene desactivado
001093Pulsar una combinación de teclas
001094Combinación de tecla&s que se pulsará:
001095Se pulsará una combinación de teclas
001096Traer el programa al &frente
001097El programa iniciado recibe el foco del teclado.
001098Sin marcar: el programa se inicia sin tomar el foco.
001099No se ha podido leer el archivo de la tarea.
001100Acerca de Zentor Timer
001101Versión:
001102Licencia:
001103Página web:
001104Autor:
001105Si Zentor Timer le resulta útil, hable de él a sus amigos.
001106Contacto
001107Las ideas para nuevas funciones siempre son bienvenidas.
001108Una donación ayuda a que el programa siga siendo gratuito y siga creciendo.
001109Página web
001110¡Gracias por usar Zentor Timer!
001111Todos los derechos reservados.
001200El esquema
001201Esquema no encontrado
001202no se encuentra en la lista de esquemas.
001300Cerrar un programa
001301por &el título de la ventana
001302por el nombre del archivo
001303Actualizar la lista de programas en ejecución
001305Ap&oyar el programa (donación)
001330Guardar la captura de pantalla como
001334Cargar la ú&ltima tarea usada al iniciar
001335&Configuración global...
001336&Tarea predeterminada
001337Cargar la tarea predeterminada &guardada al iniciar
001338Guardar &ahora la tarea actual como predeterminada
001339No se ha podido guardar la captura de pantalla:
001340Añadir a la lista
001341Mostrar la lista
001342Reproducir el sonido
001343Detener el sonido
001344Actualizar la lista
001345Guardar el esquema
001346Eliminar el esquema
001348Marcado: la captura siempre sustituye al mismo archivo. Sin marcar: cada captura se guarda como un archivo nuevo en la carpeta.
001349Capturar la pantalla
001350por deba&jo
001351por encima
001352duran&te al menos
001353Um&bral en porcentaje:
001354segun&dos
001355minutos
001358Hacer clic con el ratón
001360Re&petir
001361Uso de CPU
001365Se guardará una captura de pantalla en el archivo:
001366Se guardará una captura de pantalla en la carpeta:
001369T&eclas especiales...
001370Está usando la versión más reciente de Zentor Timer.
001371No se ha podido comprobar si hay una versión nueva.
001372Compruebe su conexión a Internet o inténtelo de nuevo más tarde.
001374¿Desea abrir ahora la página de descarga?
001377&Abrir la carpeta de inicio automático
001378Crear un acceso directo en el &escritorio
001379Crear un acceso directo en el &inicio automático
001380Cronómetro
001381Empezar en pau&sa
001382El cronómetro empieza en pausa y corre en cuanto lo reanude.
001383Texto que se muestra junto al tiempo transcurrido
001387Poner a cero el tiempo inicial
001388Cronómetro
001389Cronómetro
001390Poner el cronómetro a cero (R)
001392Ya ha iniciado Zentor Timer muchas veces. Esperamos que le sea útil.
001393El programa es gratuito. Su desarrollo se financia con las donaciones de sus usuarios.
001394¿Desea abrir ahora la página de donaciones?
001398https://www.example.com/zentor-timer/donate
001399Apoyar Zentor Timer
001510Coordenada X del punto, en píxeles de pantalla [0-3000]
001511Coordenada Y del punto, en píxeles de pantalla [0-3000]
001514Pulse aquí el botón del ratón, arrastre hasta cualquier punto de la pantalla y suéltelo allí.
001515Entonces se rellenan sus coordenadas X e Y.
001517Marcado: hacer clic en el punto indicado por X e Y.
001518Sin marcar: hacer clic donde esté el puntero del ratón.
001560Clic del ratón:
001561botón izquierdo
001562botón izquierdo, doble clic
001563botón central
001564botón derecho
001567en el punto
001570Botón izquierdo
001571Botón izquierdo, doble clic
001572Botón central
001573Botón derecho
001610Horas
001611Minutos
001612Segundos
001615Elija una acción y una condición, configure sus detalles y pulse Activar (F2).
001616Deje el puntero del ratón sobre cualquier control para ver una descripción.
001618Interrumpir la tarea (E)
001619&Esc cierra la ventana principal
001620Usar mi propio co&lor en los campos de entrada
001621Haga clic para elegir el color de los campos de entrada
001622Volver al color predeterminado
001623Dejar que lo&s programas se cierren normalmente
001624Los programas pueden pedirle que guarde su trabajo, y el apagado espera a que terminen. Sin marcar: los programas se cierran a la fuerza.
001625Cortar la alim&entación
001626D&ejar que los programas se cierren normalmente
001627Los programas pueden pedirle que guarde su trabajo antes de cerrar la sesión. Sin marcar: los programas se cierran a la fuerza.
001628D&ejar que los programas se cierren normalmente
001629Los programas pueden pedirle que guarde su trabajo antes del reinicio. Sin marcar: los programas se cierran a la fuerza.
001630Es&c en la ventana de cuenta atrás interrumpe la tarea
001631C&ero
001632Hacer clic en un punto &fijo
001633Parámetros que se pasan al programa (opcional)
001634Elija el programa o el documento que se abrirá
001635Solo con esta contraseña se puede pausar o interrumpir la tarea y cerrar el programa.
001636Justo antes de la acción se guarda una captura de pantalla, en el lugar indicado en la configuración global.
001637La acción se ejecuta sin mostrar su ventana de resultado.
001638Zentor Timer se cierra solo una vez ejecutada la acción.
001639Cerrar de &forma ordenada
001640Pedir a las ventanas del programa que se cierren, como hace su botón de cierre. Sin marcar: el programa se termina de inmediato.
001641Posición del cursor:
001642Elija un archivo de sonido (MP3 o WAV)
001643Indique dónde se guarda la captura; se admiten marcadores de fecha y hora como %Y-%m-%d.
001645Calidad JP&EG:
001648Marcadores de fecha y hora
001649La carpeta de las capturas puede contener marcadores. Cada vez que se guarda una captura se sustituyen por la fecha y la hora actuales, de modo que, por ejemplo, puede tener una carpeta por día.
001650Marcadores
001651%d
001652día del mes (01-31)
001653%m
001654mes (01-12)
001655%y
001656año, cuatro cifras (igual que %Y)
001657%Y
001658año, cuatro cifras
001659%H
001660hora, reloj de 24 horas (00-23)
001661%M
001662minuto (00-59)
001663%S
001664segundo (00-59)
001665%j
001666día del año (001-366)
001667%u
001668día de la semana, lunes = 01 ... domingo = 07
001669%w
001670día de la semana, domingo = 01 ... sábado = 07
001671%W
001672semana del año, ISO 8601 (01-53)
001673Carpeta con marcadores:
001674Aceptar
001675Cancelar
001676La carpeta será:
001680Notas
001681Los marcadores distinguen mayúsculas y minúsculas: %m es el mes, %M el minuto.
001682Los nombres del equipo y del usuario pueden contener caracteres no permitidos en los nombres de archivo.
001683%C
001684nombre del equipo, en minúsculas
001685%U
001686nombre del usuario
001687El nombre de archivo de la captura puede contener marcadores. Cada vez que se guarda la captura se sustituyen por la fecha y la hora actuales.
001688El archivo será:
001689Nombre de archivo con marcadores:
001690Marcadores de fecha y hora
001691Calidad JPEG de la captura de pantalla [1-100]
001692Colaboradores
001693Traducciones:
001694Estas personas ayudaron a mejorar Zentor Timer probándolo, informando de problemas y proponiendo ideas. ¡Gracias!
001696Repe&tir cada día
001697Cuando termine un programa
001698Programa (título de ventana o nom&bre de archivo):
001700La &barra de progreso de la cuenta atrás se llena en lugar de vaciarse
001703Horas favoritas
001704Todos los adaptadores
001705&descarga
001706subida
001707total
001709Tráfico de red
001711Opciones de la ventana de mensaje
001712Elija un adaptador de red.
001713Tráfico de red
001714Introduzca un número entero de 1 a 9999 KB/s.
001715Solo el tráfico entrante
001716Solo el tráfico saliente
001717El tráfico entrante y saliente juntos
001718Seguir vigilando después de la acción y volver a ejecutarla cada vez que se cumpla la condición.
001721Mostrar el mensaje en un cuadro de texto
001722Opciones
001723Usar fuente en negrita
001725Mostrar un mensaje y reproducir un sonido
001729&Elegir un archivo de sonido...
001940Quedan %1. Guarde su trabajo ahora.
001941Cancelar
001942&Posponer 10 minutos
001943¡Guarde su trabajo ahora!
001944Avisar antes &de apagar
001945Tiempo de aviso (se&gundos):
001946Antes de apagar, reiniciar, cerrar la sesión, suspender o hibernar a una hora, tras un intervalo o de forma cíclica aparece con estos segundos de antelación una notificación con los botones Cancelar y Posponer, en cualquier modo de ventana. Una cuenta atrás más corta avisa pocos segundos después de empezar, una de menos de 10 segundos al instante. Sin servidor de notificaciones aparece la ventana de cuenta atrás, incluso si está oculta.
001947Este escritorio no tiene bandeja, así que la ventana de cuenta atrás se minimiza en la barra de tareas.
001990&Sí
001991&No
001992Dónde guardar la captura
002000En este escritorio no se puede leer el tiempo de inactividad.
002001Este escritorio no ofrece ninguna forma de mantener desactivado el salvapantallas.
002002Este escritorio no permite a los programas encontrar ventanas por su título; elija el programa por su nombre de archivo.
002003En este escritorio todavía no se pueden tomar capturas de pantalla: una imagen tomada a través de X11 saldría negra.
002004En este escritorio todavía no se pueden enviar pulsaciones de teclas: solo llegarían a las ventanas X11.
002005En este escritorio todavía no se pueden enviar clics del ratón: solo llegarían a las ventanas X11.
002006El escritorio informa del tiempo de inactividad; una ventana que mantiene la pantalla activa (por ejemplo, un vídeo en reproducción) cuenta como actividad.
002050Tareas ya en marcha:
002051%1 a las %2 (dentro de %3)
002052Mostrar
002053Cancelar
002054Muestra la ventana de cuenta atrás de esta tarea.
002055Cancela esta tarea; una tarea con contraseña de cancelación la pide en su propia pantalla.
002056%1 h %2 min
002057%1 min
002058%1 s
002059%1 (en pausa, quedan %2)
002060Esta tarea pide su contraseña de cancelación: la ventana está en la pantalla.
002061«%1» no está disponible ahora en este equipo.
002100mañana %1
002101Programa no ejecutado
002102No se encuentra el programa «%1». ¿Activar de todos modos?
002103No se puede ejecutar el programa «%1»: %2. ¿Activar de todos modos?
002104&Cerrar
002105La tarea se ha realizado. Cierre esta ventana.
002106mañana
002107Esta hora ya ha pasado hoy, así que la acción será mañana.
002115Esperando a que termine «%1»; se comprueba cada %2
002116Esperando a que se cierre la ventana «%1»; se comprueba cada %2
002117, la última a las %1
002118%1 s
002119%1 min
002120Próxima comprobación:
002123Carga del procesador %1 % (esperando menos del %2 % durante %3)
002124Carga del procesador %1 % (esperando más del %2 % durante %3)
002126Red (%1): esperando menos de %2 KB/s de media durante %3
002127Red (%1): esperando más de %2 KB/s de media durante %3
002130Se solicitó el apagado a las %1.
002131Se solicitó cerrar la sesión a las %1.
002132Se solicitó el reinicio a las %1.
002133El equipo se suspendió a las %1.
002134El equipo se hibernó a las %1.
002135La pantalla se bloqueó a las %1.
002136El mensaje se mostró a las %1.
002137El sonido se reprodujo a las %1.
002138El programa se ejecutó a las %1.
002139A las %1 no se pudo ejecutar el programa.
002140El programa se cerró a las %1.
002141A las %1 no se pudo cerrar el programa.
002142La tecla se pulsó a las %1.
002143Se hizo clic con el ratón a las %1.
002144La captura se guardó a las %1.
002145A las %1 no se pudo guardar la captura.
002150Escriba el mensaje que se mostrará.
002151Elija el archivo de sonido que se reproducirá.
002152Escriba un mensaje o elija un archivo de sonido para reproducir.
002153Escriba el programa que se ejecutará.
002154Elija el programa que se cerrará.
002155Escriba el archivo o la carpeta para las capturas de pantalla.
002156Escriba la posición del clic como números enteros de 0 a 3000.
002157Escriba un número entero mayor que 0 para el ciclo.
002158Escriba el programa que se esperará.
002159Escriba el intervalo de comprobación como número entero de 2 a 9999 segundos.
002160Escriba el intervalo de comprobación como número entero de 1 a 9999 minutos.
002161Escriba la carga del procesador como número entero de 1 a 100 por ciento.
002162Escriba la duración como número entero de 10 a 9999 segundos.
002163Escriba la duración como número entero de 1 a 9999 minutos.
002164Escriba la duración como número entero.
002165Escriba la contraseña que se pedirá para detener la tarea.
002166Elija cómo se muestra la cuenta atrás.
002167No se pudo abrir el archivo. Puede que falte o que ningún programa esté configurado para abrirlo:
002168No se pudo abrir la página web; quizá no hay ningún navegador configurado. Abra usted esta dirección:
002169No se puede abrir
002170Mensaje que se mostrará
002171Valor del ciclo (un número entero mayor que 0)
002172Título de la ventana o nombre de archivo del programa
002173Adaptador de red
002174Intervalo de comprobación
002175Límite de tráfico en KB/s
002176Cómo se muestra la cuenta atrás
002177Botón del ratón que se pulsará
002200No se pudo guardar la configuración en %1: %2
002250Al activar la tarea, el escritorio le pedirá permiso para hacer capturas de pantalla.
002251Al activar la tarea, el escritorio le pedirá permiso para enviar teclas y clics del ratón.
002252Este escritorio no ofrece a los programas ninguna forma de hacer capturas de pantalla (no hay portal de capturas).
002253Este escritorio no ofrece a los programas ninguna forma de enviar pulsaciones de teclas (no hay portal de escritorio remoto con teclado).
002254Este escritorio no ofrece a los programas ninguna forma de hacer clic en un punto (no hay portal de escritorio remoto con puntero y captura de pantalla).
002255El escritorio se negó a hacer la captura de pantalla.
002256El escritorio canceló la captura de pantalla.
002257El escritorio no entregó la captura de pantalla a tiempo.
002258No se ha podido leer la imagen de la pantalla.
002259El escritorio no permitió a este programa enviar teclas y clics del ratón, así que la tarea no se ha iniciado.
002260El escritorio no permitió a este programa hacer capturas de pantalla, así que la tarea no se ha iniciado.
002261El escritorio retiró el permiso para enviar teclas y clics del ratón (por ejemplo, al bloquearse la pantalla). Ahora lo pide de nuevo; la acción se realizará en cuanto lo conceda.
002262El escritorio volvió a no permitir a este programa enviar teclas y clics del ratón. La acción no se ha realizado.
002263El escritorio no permitió a este programa hacer capturas de pantalla. La tarea sigue, pero la captura previa a la acción fallará.
002300Esperando a «%1»
002301Carga del procesador %1 %
002302Red (%1) %2 KB/s
002303Red (%1)
002304Red (%1) %2 KB/s (esperando menos de %3 KB/s de media durante %4)
002305Red (%1) %2 KB/s (esperando más de %3 KB/s de media durante %4)
002306por el &título de la ventana
002350Este escritorio no ofrece a los programas ninguna forma de mantener desactivado el salvapantallas (no hay portal de inhibición).
002351Ahora no se puede leer el tiempo de inactividad: la tarea no cuenta inactividad hasta que vuelva a poder leerlo.
002352En esta sesión de escritorio el programa no ve el puntero del ratón sobre las ventanas de otros programas; escriba las coordenadas del punto.
002353La captura se pidió al escritorio a las %1 y está en camino.
002354El portal de este escritorio acepta peticiones para mantener desactivado el salvapantallas, pero en esta sesión nada las lleva a cabo.
