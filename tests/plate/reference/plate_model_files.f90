! Reference for the plate model files of a flexible cap, written record by record with the
! files' own layouts from the cap and pile data below (worked here, independently of the
! engine's code):
!   cap LENGTH,YY = 6.0, WIDTH,ZZ = 4.0 (as read), THICKNESS,XX = 1.2; plate record Yc = 0.5,
!   Zc = -0.25, m = 2 elements along Y, n = 1 along Z, E = 2.5E7, nu = 0.2;
!   load at the cap origin P = (1200, 35, -20, 150, 80, -60): the torsion P(4) = 150 becomes
!   eight tangential forces of F = P(4) / (8 a) at a = min(T, L, W) = 1.2;
!   pile 1: vertical (ALPHA 0, BETA 90 degrees), fixed head (CONNECTY 2), head (0, -2, 1);
!   pile 2: ALPHA 30, BETA 80 degrees, pinned head (CONNECTY 1), head (0.3, 2, -1);
!   load stepping DT = 0.25, DTMIN = 0.01, MAXITER = 40, tolerance 0.001;
!   output report job/model.out: the run list names job/model.plate.key, .dat, .out, .stp, .log;
!   plot output records: estimation switch 1; 2 piles, smallest increments 10 + 1, units 2.
! Run: gfortran plate_model_files.f90 -o /tmp/plate_model_files && /tmp/plate_model_files
!      (writes plate_model.dat, plate_model.key, plate_run_list.txt and plate_plot.txt here)
program plate_model_files
  implicit none
  integer, parameter :: m = 2, n = 1, np = 2
  double precision, parameter :: len = 6d0, wid = 4d0, thk = 1.2d0, yc = 0.5d0, zc = -0.25d0
  double precision, parameter :: emod = 2.5d7, pois = 0.2d0
  double precision :: p(6), pi, a, f, b, g, z, y
  double precision :: loads(9, 9), piles(9, np), cor(3, np), alpha(np), beta(np)
  integer :: conn(np), npoin, nelem, nclod, i, j, k, r1, r2, mid, c1, c4, el(11, m * n)
  double precision :: xyz(3, 100)
  character(len=75) :: names(5)

  pi = 2d0 * asin(1d0)
  p = (/1200d0, 35d0, -20d0, 150d0, 80d0, -60d0/)
  cor(:, 1) = (/0d0, -2d0, 1d0/)
  cor(:, 2) = (/0.3d0, 2d0, -1d0/)
  alpha = (/0d0, 30d0/) * pi / 180d0
  beta = (/90d0, 80d0/) * pi / 180d0
  conn = (/2, 1/)

  ! mesh: main rows of 2m+1 nodes, middle rows of m+1 nodes, Z falling by W/(2n) per row
  npoin = 0
  z = wid / 2d0 - zc
  do j = 1, n + 1
    do k = 0, 2 * m
      npoin = npoin + 1
      xyz(:, npoin) = (/0d0, yc - len / 2d0 + k * len / (2d0 * m), z/)
    end do
    z = z - wid / (2d0 * n)
    if (j <= n) then
      do k = 0, m
        npoin = npoin + 1
        xyz(:, npoin) = (/0d0, yc - len / 2d0 + k * len / m, z/)
      end do
      z = z - wid / (2d0 * n)
    end if
  end do
  nelem = 0
  do j = 1, n
    r1 = (j - 1) * (3 * m + 2) + 1
    mid = r1 + 2 * m + 1
    r2 = j * (3 * m + 2) + 1
    do i = 1, m
      nelem = nelem + 1
      c1 = r1 + 2 * (i - 1)
      c4 = r2 + 2 * (i - 1)
      el(:, nelem) = (/nelem, nelem, 1, c1, c1 + 2, c4 + 2, c4, c1 + 1, mid + i, c4 + 1, mid + i - 1/)
    end do
  end do

  ! loads: the origin record without P(4), then the torsion couple
  loads = 0d0
  loads(4:9, 1) = (/p(1), p(2), p(3), 0d0, p(5), p(6)/)
  a = min(thk, len, wid)
  f = p(4) / (8d0 * a)
  b = a * sqrt(2d0) / 2d0
  g = f * sqrt(2d0) / 2d0
  call tangential(2, a, 0d0, 0d0, f)
  call tangential(3, 0d0, a, -f, 0d0)
  call tangential(4, -a, 0d0, 0d0, -f)
  call tangential(5, 0d0, -a, f, 0d0)
  call tangential(6, b, b, -g, g)
  call tangential(7, -b, b, -g, -g)
  call tangential(8, -b, -b, g, -g)
  call tangential(9, b, -b, g, g)
  nclod = 9

  do k = 1, np
    piles(1:3, k) = cor(:, k)
    piles(4, k) = mark(cos(alpha(k)))
    piles(5, k) = mark(cos(0d0) * cos(beta(k)))
    piles(6, k) = mark(sin(0d0) * cos(beta(k)))
    piles(7:9, k) = merge(0d0, 1d0, conn(k) == 1)
  end do

  open (10, file='plate_model.dat', status='replace')
  write (10, *) 'TEST OF KORVA5_FC'
  write (10, '(20I8)') npoin, nelem, 1, 8, 2, 0, 0, 0, 0, 0, nclod, 0, 0, 0, np, 1
  write (10, '(4F10.4,I10,E13.5)') 0.25d0, 0d0, 1d0, 0.01d0, 40, 0.001d0
  do k = 1, nelem
    write (10, '(20I8)') el(:, k)
  end do
  do k = 1, npoin
    write (10, '(2I8,3F12.4)') k, k, xyz(:, k)
  end do
  write (10, '(I8,3E13.5)') 1, emod, pois, thk
  do k = 1, nclod
    write (10, '(10E13.5)') loads(:, k)
  end do
  do k = 1, np
    write (10, '(10E13.5)') piles(:, k)
  end do
  close (10)

  open (11, file='plate_model.key', status='replace')
  write (11, *) 'KORVA5_FC'
  write (11, *) 'TITLE'
  write (11, *) 'TEST OF KORVA5_FC'
  write (11, *) 'ELEMENT_DATA'
  write (11, *) 'QUAD8  REDUCED_INTEGRATION'
  do k = 1, nelem
    write (11, "('*',20I8)") el(1, k), el(3:11, k)
  end do
  write (11, *) 'END_ELEMENT_DATA'
  write (11, *) 'NODE_DATA'
  do k = 1, npoin
    write (11, "('*',I8,3F12.4)") k, xyz(:, k)
  end do
  write (11, *) 'END_NODE_DATA'
  write (11, *) 'MATERIAL_DATA'
  write (11, "('*','    ALL',3E13.5)") emod, pois, thk
  write (11, *) 'END_MATERIAL_DATA'
  write (11, *) 'CONCENTRATED_LOAD_DATA'
  do k = 1, nclod
    write (11, "('*',10E13.5)") loads(:, k)
  end do
  write (11, *) 'END_CONCENTRATED_LOAD_DATA'
  write (11, *) 'TOTAL_CONCENTRATED_STIFFNESS_DATA'
  do k = 1, np
    write (11, "('*',10E13.5)") piles(:, k)
  end do
  write (11, *) 'END_TOTAL_CONCENTRATED_STIFFNESS_DATA'
  write (11, *) 'TIME_STEPPING_DATA'
  write (11, '(4F10.4,I10,E13.5)') 0.25d0, 0d0, 1d0, 0.01d0, 40, 0.001d0
  write (11, *) 'END_TIME_STEPPING_DATA'
  write (11, *) 'END_DATA'
  close (11)

  names = (/'job/model.plate.key', 'job/model.plate.dat', 'job/model.plate.out', &
            'job/model.plate.stp', 'job/model.plate.log'/)
  open (12, file='plate_run_list.txt', status='replace')
  do k = 1, 5
    write (12, '(A75)') names(k)
  end do
  close (12)

  open (13, file='plate_plot.txt', status='replace')
  write (13, *) 1
  write (13, *) np, 10 + 1, 2
  close (13)

contains
  subroutine tangential(rec, yy, zz, fy, fz)
    integer, intent(in) :: rec
    double precision, intent(in) :: yy, zz, fy, fz
    loads(:, rec) = (/0d0, yy, zz, 0d0, fy, fz, 0d0, 0d0, 0d0/)
  end subroutine
  double precision function mark(v)
    double precision, intent(in) :: v
    mark = abs(v)
    if (mark < 1d-10) mark = 0d0
  end function
end program
